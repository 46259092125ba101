#pragma once
// The figures of a rogue run that fighters and the damage formula read in
// RougeZone: the wave counter and the buff bonuses. The rogue manager keeps
// them and points `current` at its copy while it exists; without one every
// figure reads as no bonus.
struct RougeRun {
  int mapLevel = 0;
  int playerHPMaxUp = 0;
  int teammateHPMaxUp = 0;
  int playerFinalDamageUp = 0;
  int teammateFinalDamageUp = 0;
  float playerShotSpeedRatio = 1;
  float teammateShotSpeedRatio = 1;

  static inline RougeRun* current = nullptr;
  static const RougeRun& Get() {
    static const RougeRun none;
    return current ? *current : none;
  }
  // A new run starts from the first wave with no buffs (RougeManager.ResetRougeData).
  static void ResetRougeData() {
    if (current) *current = RougeRun{};
  }
};
