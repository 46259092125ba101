#pragma once
// What the fight still asks of the screen that shows it, beyond what that
// screen pulls from the player and the level in its own update: the offers
// that interrupt a match, the invincibility that the screen counts down, and
// the sword records of a screen with sword skills. Each battle screen registers itself once for the modes it serves;
// the running mode picks the screen.
#include <memory>

#include "core/LevelNames.h"
#include "core/PanelType.h"
#include "core/ScreenRegistry.h"
#include "items/ItemEnums.h"

class GunItemData;

class BattleScreen {
 public:
  using Registry = ScreenRegistry<BattleScreen>;

  // The screen that shows a match of this mode, or null.
  static BattleScreen* For(MapType mode) {
    return Registry::Find([mode](const BattleScreen& s) { return s.ServesMode(mode); });
  }

  virtual bool ServesMode(MapType mode) const = 0;
  virtual PanelType panelType() const = 0;
  // The death offer: a revive for an advert. When the enemies won the kill
  // race, the revive also clears their score.
  virtual void OpenDeathHint(bool killRaceLost) = 0;
  // Invincibility for buffTime more seconds; needShow shows its countdown.
  virtual void MutekiOn(float buffTime, bool needShow) = 0;
  // Ends invincibility, also for a player that is still to come.
  virtual void MutekiOff() = 0;
  // The flying sword of a skill; none on a screen without sword skills.
  virtual std::shared_ptr<GunItemData> SwordRecord(CultivateSkill) const { return nullptr; }

 protected:
  ~BattleScreen() = default;
};
