// The soak player's frame checks on a real match (Frontier): each fault that a
// long run must catch, made by hand between two checks, is named; the same
// change allowed by a known cause, or no change at all, passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle_ui/BuffCardItem.h"
#include "battle_ui/ControllerPanel.h"
#include "battle_ui/CtrlHintPanel.h"
#include "battle_ui/RougeRewardPanel.h"
#include "combat/Enemy.h"
#include "combat/Level.h"
#include "combat/Player.h"
#include "combat/RougeManager.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/SoakInvariants.h"
#include "items/ItemDicManager.h"
#include "resources/Resources.h"
#include "support/MainSceneTest.h"
#include "ui/Button.h"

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
      {"rounds gone from the stock", [] { loadout().ARBulletNum -= 1; }, "1 rounds vanished"},
      {"a round gone from a magazine unfired", [] { player()->mainWeaponBulletNum -= 1; }, "1 rounds vanished"},
      {"a shot counted that spent nothing", [] { ++loadout().roundsFired; }, "rounds grew"},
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

INSTANTIATE_TEST_SUITE_P(Faults, SoakFaults, ::testing::Range(0, 13));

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

TEST_F(SoakInvariantsTest, RoundsFallOnlyByShots) {
  Player& p = *player();
  p.ChangeGun(NowUseWeaponType::主武器);
  ASSERT_GT(p.mainWeaponBulletNum, 1);
  const auto shoot = [&p] {
    p.trigger.atkTime = 0;
    p.ShotBullet();
  };
  shoot();
  ASSERT_EQ(loadout().roundsFired, 1);
  EXPECT_EQ(invariants.Check(), "");
  // A reload and the gun unloaded move rounds between the magazines and the stock.
  p.LoadBullet(NowUseWeaponType::主武器, loadout().nowUseMainWeapon, false);
  EXPECT_EQ(invariants.Check(), "");
  p.ReturnAllBullet();
  EXPECT_EQ(invariants.Check(), "");
  // A gun that breaks on its shot: one round fired, the rest of its magazine back to the stock.
  p.LoadBullet(NowUseWeaponType::主武器, loadout().nowUseMainWeapon, false);
  ItemDicManager::instance->gunDurabilityRatioDic[loadout().nowUseMainWeapon->itemType] = 1.0f;
  loadout().nowUseMainWeapon->durability = 1;
  shoot();
  ASSERT_TRUE(loadout().nowUseMainWeapon->IsEmpty());
  EXPECT_EQ(invariants.Check(), "");
}

TEST_F(SoakInvariantsTest, ACarriedPlayersMagazinesStillCount) {
  // Between two classrooms or waves the player belongs to no level; then it is destroyed unloaded.
  ASSERT_GT(player()->mainWeaponBulletNum, 0);
  const engine::Ref<Player> carried = Level::Current()->m_player;
  Level::Current()->m_player = nullptr;
  PanelManager::instance->nowOpenPanel = PanelType::LoadingPanel;
  EXPECT_EQ(invariants.Check(), "");
  engine::Destroy(&carried->gameObject());
  Frames(1);
  ASSERT_FALSE(carried);
  EXPECT_NE(invariants.Check().find("rounds vanished"), std::string::npos);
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

// A rogue run's healing card lifts the carried dog over its maximum just as the
// next wave's loading screen opens; the dog arrives on that wave still over it.
class SoakRogueRunTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Boot();
    RougeRun::ResetRougeData();
    GameManager::instance->InsLevel(MapName::RougeMap1, MapType::RougeZone);
    Frames(160);
    ASSERT_NE(Level::Current(), nullptr);
    ASSERT_NE(player(), nullptr);
    ASSERT_EQ(invariants.Check(), "");
  }
  static Player* player() { return Level::Current()->m_player.Get(); }
  // Clears the wave with one card chosen, checking every frame until the next wave's battle screen is up.
  void NextWaveWith(RougeRewardType kind) {
    const MapName leaving = Level::Current()->thisMapName;
    PanelManager& pm = *PanelManager::instance;
    pm.OpenPanel(PanelType::RougeRewardPanel, false);
    RougeRewardPanel& cards = *pm.Panel<RougeRewardPanel>();
    cards.leftCard->InitCard(RougeManager::instance->GetRougeCardByType(kind));
    cards.leftCard->clickBtn->Click();
    invariants.Allow({.overheal = true});
    cards.confrimBtn->Click();
    ASSERT_EQ(invariants.Check(), "");
    for (int frame = 0; frame < 600; ++frame) {
      Frames(1);
      ASSERT_EQ(invariants.Check(), "") << "frame " << frame;
      const Level* now = Level::Current();
      if (now && now->thisMapName != leaving && pm.nowOpenPanel != PanelType::LoadingPanel) return;
    }
    FAIL() << "the next wave never started";
  }

  SoakInvariants invariants;
};

TEST_F(SoakRogueRunTest, AHealingCardAtFullHealthCarriesItsOverhealIntoTheNextWave) {
  player()->SetHP(player()->EffectiveHPMax());
  NextWaveWith(RougeRewardType::角色生命回复);
  ASSERT_EQ(RougeRun::Get().mapLevel, 1);
  EXPECT_EQ(player()->EffectiveHPMax(), 1000);
  EXPECT_GT(player()->HP(), 1000);
  // Above the maximum the HP may only fall.
  player()->SetHP(player()->HP() - 1);
  EXPECT_EQ(invariants.Check(), "");
  player()->SetHP(player()->HP() + 1);
  EXPECT_NE(invariants.Check().find("HP within 0 and max"), std::string::npos);
}

TEST_F(SoakRogueRunTest, AMaximumCardRaisesHealthAndMaximumTogether) {
  player()->SetHP(player()->EffectiveHPMax());
  NextWaveWith(RougeRewardType::角色生命上限提升);
  EXPECT_EQ(RougeRun::Get().playerHPMaxUp, 100);
  EXPECT_EQ(player()->EffectiveHPMax(), 1100);
  EXPECT_LE(player()->HP(), 1100);
}

// A next wave whose map cannot be read: the carried dog goes, and the rounds in
// its guns go back to the stock first (the rounds check holds every frame).
TEST_F(SoakRogueRunTest, AWaveThatFailsToLoadGivesTheDogsLoadedRoundsBack) {
  const std::filesystem::path assets = engine::Resources::Root();
  const std::filesystem::path copy = std::filesystem::temp_directory_path() / "pawstrike-no-second-wave";
  std::filesystem::remove_all(copy);
  std::filesystem::copy(assets, copy, std::filesystem::copy_options::recursive);
  std::filesystem::remove(copy / "levels" / "RougeMap2.tmj");
  engine::Resources::SetRoot(copy);
  PanelManager& pm = *PanelManager::instance;
  pm.OpenPanel(PanelType::RougeRewardPanel, false);
  RougeRewardPanel& cards = *pm.Panel<RougeRewardPanel>();
  cards.leftCard->InitCard(RougeManager::instance->GetRougeCardByType(RougeRewardType::角色武器伤害提升));
  cards.leftCard->clickBtn->Click();
  cards.confrimBtn->Click();
  for (int frame = 0; frame < 600 && pm.nowOpenPanel != PanelType::MainMenuPanel; ++frame) {
    Frames(1);
    ASSERT_EQ(invariants.Check(), "") << "frame " << frame;
  }
  engine::Resources::SetRoot({});
  std::filesystem::remove_all(copy);
  EXPECT_EQ(pm.nowOpenPanel, PanelType::MainMenuPanel) << "a failed load goes back to the menu";
}

}  // namespace
