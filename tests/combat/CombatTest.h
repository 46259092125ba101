#pragma once
// A booted main scene (which holds the pool and registers the fight's
// templates) with the battle HUD as the open panel, so fighters act, and on
// demand a DarkZone level built by hand: enemy, container and start points
// where the test puts them.
#include <functional>
#include <utility>
#include <vector>

#include "combat/BattleScreen.h"
#include "combat/Dark_Level.h"
#include "combat/Enemy.h"
#include "combat/Player.h"
#include "engine/Math.h"
#include "support/MainSceneTest.h"

namespace engine {
class GameObject;
namespace ui {
class Joystick;
}
}  // namespace engine

// Stands in for the battle screen of every mode and notes what the fight asked
// of it; registered after the real one, so the fight finds this one.
struct FightScreen : BattleScreen {
  bool ServesMode(MapType) const override { return true; }
  PanelType panelType() const override { return PanelType::ControllerPanel; }
  void OpenDeathHint(bool killRaceLost) override {
    deathHints.push_back(killRaceLost);
    if (onDeathHint) onDeathHint();
  }
  void MutekiOn(float buffTime, bool needShow) override { mutekiOns.emplace_back(buffTime, needShow); }
  void MutekiOff() override { ++mutekiOffs; }

  std::vector<bool> deathHints;  // true: the kill race was lost
  std::vector<std::pair<float, bool>> mutekiOns;
  int mutekiOffs = 0;
  std::function<void()> onDeathHint;  // checks of the moment the offer comes
};

struct LevelPlan {
  MapType type = MapType::DarkZone;
  LevelVersion version = LevelVersion::Version1;
  int enemyInsNum = 0;
  std::vector<engine::Vector2> enemyPoints;
  std::vector<engine::Vector2> boxPoints;
  std::vector<engine::Vector2> startPoints = {{0, 0}};
};

class CombatTest : public MainSceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the level's objects and its controller and runs its first frame;
  // with init, InitLevel too (the player is then made).
  Dark_Level* MakeLevel(const LevelPlan& plan, bool init = true);
  Player& player() { return *level_->m_player; }
  // An enemy of the running level at a free point (the level's own spawn).
  Enemy& SpawnEnemyAt(engine::Vector2 at);
  engine::GameObject* AddWall(engine::Vector2 center, engine::Vector2 size);
  // A stick the test drives, as the HUD's would be.
  engine::ui::Joystick& MakeStick();
  // Every pooled object in existence, handed out or queued.
  size_t PooledObjects();

  Dark_Level* level_ = nullptr;
  FightScreen screen_;
  BattleScreen::Registry::Token screenToken_;
};
