// The soak player's frame checks on a real match (Frontier): each fault that a
// long run must catch, made by hand between two checks, is named; the same
// change allowed by a known cause, or no change at all, passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle_ui/ControllerPanel.h"
#include "battle_ui/CtrlHintPanel.h"
#include "combat/Enemy.h"
#include "combat/Level.h"
#include "combat/Player.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/SoakInvariants.h"
#include "items/ItemDicManager.h"
#include "support/MainSceneTest.h"

namespace {

class SoakInvariantsTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Boot();
    GameManager::instance->InsLevel(MapName::Frontier, MapType::DarkZone);
    Frames(160);
    PanelManager::instance->nowOpenPanel = PanelType::ControllerPanel;
    ASSERT_NE(Level::Current(), nullptr);
    ASSERT_NE(player(), nullptr);
    ASSERT_EQ(invariants.Check(), "");
  }
  static Loadout& loadout() { return GameManager::instance->loadout; }
  static Player* player() { return Level::Current()->m_player.Get(); }
  static Enemy* anEnemy() {
    std::vector<Enemy*> all;
    Level::Current()->enemyInsT->gameObject().GetComponentsInChildren<Enemy>(all, true);
    return all.empty() ? nullptr : all.front();
  }
  static std::shared_ptr<ItemDataBase> Fresh() { return ItemDicManager::instance->GetGunByIndex(102); }

  SoakInvariants invariants;
};

struct Fault {
  const char* what;
  std::function<void()> make;
  const char* expected;  // a part of the message naming the invariant
};

class SoakFaults : public SoakInvariantsTest, public ::testing::WithParamInterface<int> {};

TEST_P(SoakFaults, AreNamed) {
  const Fault faults[] = {
      {"a record copied", [] { loadout().wareHourseItems.push_back(loadout().nowUseMainWeapon); }, "owned twice"},
      {"a record made", [] { loadout().wareHourseItems.push_back(Fresh()); }, "appeared from nowhere"},
      {"a record lost", [] { loadout().nowUseMainWeapon = std::make_shared<GunItemData>(); }, "vanished"},
      {"coins below zero", [] { GameManager::instance->coinNum = -1; }, "no count below zero: coinNum"},
      {"rounds made", [] { loadout().ARBulletNum += 30; }, "rounds grew"},
      {"a magazine below zero", [] { player()->mainWeaponBulletNum = -1 - loadout().ARBulletNum; }, "below zero"},
      {"the player above its maximum", [] { player()->SetHP(player()->EffectiveHPMax() + 1); }, "HP within 0 and max"},
      {"an enemy below zero", [] { anEnemy()->SetHP(-5); }, "HP within 0 and max"},
      {"the revive offer to a living player",
       [] {
         CtrlHintPanel* offer = PanelManager::instance->Panel<ControllerPanel>()->ctrlHintPanel;
         offer->thisType = CtrlHintType::Death;
         offer->gameObject().SetActive(true);
       },
       "open panel fits the state"},
      {"a dead player with health left",
       [] {
         player()->nowState = CharacterState::死亡;
         PanelManager::instance->nowOpenPanel = PanelType::GameOverPanel;
       },
       "a dead player is not alive on screen"},
  };
  const Fault& f = faults[GetParam()];
  SCOPED_TRACE(f.what);
  f.make();
  const std::string fault = invariants.Check();
  EXPECT_NE(fault.find(f.expected), std::string::npos) << fault;
}

INSTANTIATE_TEST_SUITE_P(Faults, SoakFaults, ::testing::Range(0, 10));

TEST_F(SoakInvariantsTest, KnownCausesPass) {
  // A purchase: the step that bought it allows the record and its rounds.
  invariants.Allow({.itemsIn = 1, .roundsIn = true});
  loadout().wareHourseItems.push_back(Fresh());
  loadout().ARBulletNum += 30;
  EXPECT_EQ(invariants.Check(), "");
  // The allowance was for that step only.
  loadout().wareHourseItems.push_back(Fresh());
  EXPECT_NE(invariants.Check(), "");
}

TEST_F(SoakInvariantsTest, AWornOutGunLeavesByItself) {
  loadout().nowUseMainWeapon->durability = 0;
  loadout().nowUseMainWeapon = std::make_shared<GunItemData>();
  EXPECT_EQ(invariants.Check(), "");
}

TEST_F(SoakInvariantsTest, ADeadPlayerThatMovesIsCaught) {
  Player& p = *player();
  p.SetHP(0);
  p.nowState = CharacterState::死亡;
  PanelManager::instance->nowOpenPanel = PanelType::GameOverPanel;
  EXPECT_EQ(invariants.Check(), "");
  const engine::Vector3 at = p.transform().position();
  p.transform().SetPosition({at.x + 1, at.y, at.z});
  EXPECT_NE(invariants.Check().find("moved while dead"), std::string::npos);
}

}  // namespace
