#pragma once
// The soak player: plays every mode from the main menu over and over, as a
// person would, for a given stretch of game time, through the driver's inputs
// only (taps on widget paths, sticks, keys, advert answers). It looks at the
// game as a player sees it (where the enemies, boxes and exits are, what the
// screen shows) and never changes it directly. After every frame the game's
// invariants are checked (SoakInvariants); the first broken one ends the run.
//
// It prints one JSON line per finished match, stall and memory sample, and a
// summary at the end. Seeded: the same seed plays the same game.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "core/LevelNames.h"
#include "core/PanelType.h"
#include "engine/Math.h"
#include "game/SoakInvariants.h"
#include "game/SoakPaths.h"

namespace engine {
class ScriptDriver;
}
class Level;
class Player;

class SoakBot {
 public:
  using Json = nlohmann::json;
  struct Options {
    int minutes = 1;  // game time to play
    uint32_t seed = 1;
    double memoryEvery = 60;  // game seconds between memory samples
  };

  SoakBot(engine::ScriptDriver& driver, std::ostream& out, Options options);
  // Plays until the game time is up; 0 when every invariant held, 1 when one broke.
  int Run();

 private:
  struct Stick {
    std::string path;
    bool held = false;
  };

  // ---- acting (SoakBot.cpp) ----
  // Runs one driver command, then checks every invariant; false when the game refused it.
  bool Do(const Json& line, const SoakInvariants::Allowance& allow = {});
  bool Tap(const std::string& path, const SoakInvariants::Allowance& allow = {});
  bool TapIfShown(const std::string& path, const SoakInvariants::Allowance& allow = {});
  void Frames(int n, const SoakInvariants::Allowance& allow = {});
  void Advert(bool grant);
  bool Visible(const std::string& path);
  void Push(Stick& stick, float x, float y);
  void Let(Stick& stick);
  void Key(const std::string& key);
  int Pick(int n);
  bool Chance(double p);

  // ---- the screens (SoakBot.cpp) ----
  void Tick();
  void OnPanelChange(PanelType now);
  // A screen that has shown the same for too long: counted, and stepped back from.
  void MenuStall(PanelType now);
  // Back from a screen by its return button, or the back key.
  void Leave(const std::string& panel);
  bool CloseOverlay();
  // One of the entries a list shows now, read before tapping; none when it shows none.
  std::optional<std::string> AnyEntry(const std::string& list);
  void OnMainMenu();
  void OnLevelChoice();
  void OnBackpack();
  void OnItemDetails();
  void OnResult(const std::string& panel);
  void OnRougeCards();
  void OnCardGame();
  void OnShopScreen(PanelType panel);
  void StartMatchLog(MapType mode);
  void EndMatch(const std::string& how);

  // ---- the fight (SoakBattle.cpp) ----
  void OnBattle();
  void OnCultivate();
  void OnOffer();
  // Reloads an empty gun, or takes up a weapon that still has rounds; false when it did neither.
  bool ArmUp(Player& player);
  // Walks toward a point by the way round the level's scenery; false once there, or when no way leads there.
  bool WalkTo(Stick& stick, const engine::Vector3& from, const engine::Vector3& to, float near);
  // The level's grid of scenery, made again for a new level or once its scenery changed.
  const SoakPaths& PathsOf(const Level& level);
  void AimAndFire(Stick& stick, const engine::Vector3& from, const engine::Vector3& at);
  std::optional<engine::Vector3> Goal(const Level& level, const engine::Vector3& from, bool& shoot);
  void NoteProgress(const Level& level, const engine::Vector3& at);
  void GoHome(bool stalled);

  bool WarmedUp() const;
  void Sample();
  void Summary(double wallSeconds);
  void Fail(const std::string& fault, const Json& line);

  engine::ScriptDriver& driver_;
  std::ostream& out_;
  Options options_;
  std::mt19937 rng_;
  SoakInvariants invariants_;
  bool failed_ = false;
  int nextMode_ = 0;

  PanelType panel_ = PanelType::无;
  double panelSince_ = 0;         // real seconds
  std::optional<MapType> match_;  // the mode being played, from its start to its result or home
  double matchSince_ = 0;         // game seconds
  double progressAt_ = 0;         // real seconds of the last sign of progress in a match
  float bestDistance_ = 1e9f;
  long enemyHPSeen_ = 0;
  size_t ownedSeen_ = 0;
  std::string mapSeen_;
  double mapSince_ = 0;  // game seconds: when the player came onto this map
  engine::Vector3 lastAt_{};
  SoakPaths paths_;
  const Level* pathsLevel_ = nullptr;
  size_t pathsSolids_ = 0;
  double stuckSince_ = 0;
  double detourUntil_ = 0;
  engine::Vector3 detour_{};
  double nextGet_ = 0;  // game seconds: the "get" button is not pressed again before
  int lootTaps_ = 0;
  bool tidying_ = false;  // selling from a warehouse grown full
  int nextMap_ = 0;       // the extraction map played next, in the level choice's order
  int mapsToPlay_ = 0;    // how many the level choice offers
  int menuSteps_ = 0;

  Stick move_{"Canvas/ControllerPanel/moveJoy"};
  Stick shot_{"Canvas/ControllerPanel/shotJoy"};
  Stick swordMove_{"Canvas/CultivateCtrlPanel/moveJoy"};
  Stick sword_{"Canvas/CultivateCtrlPanel/MG_ShotJoy"};

  std::map<std::string, std::map<std::string, int>> matches_;  // mode -> how it ended -> count
  int stalls_ = 0;
  int commands_ = 0;
  int refused_ = 0;
  std::set<MapType> modesPlayed_;  // the modes that had a match, for the warm-up's pass
  std::optional<long> warmRss_;
  double warmUpSeconds_ = 0;
  long lastRss_ = 0, peakAfterWarm_ = 0;
  double nextSample_ = 0;
};
