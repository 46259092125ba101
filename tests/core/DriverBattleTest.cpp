// The driver's reads of a running match and its set-up operations, on a real
// level (Frontier) loaded the way the game loads it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "combat/Dark_Level.h"
#include "combat/Enemy.h"
#include "combat/LeaveTarget.h"
#include "combat/ObjectPool.h"
#include "combat/Player.h"
#include "game/DriverCommands.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "driver/ScriptDriver.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "items/GunItemData.h"
#include "support/MainSceneTest.h"

namespace {

using Json = nlohmann::json;

// Loads a real level through the GameManager, acts on it with direct calls or script lines, and
// checks what the driver reports. Read expects success and returns the value, narrowed by an
// optional path, while ErrorOf expects a refusal and returns its message. Tests that need a match
// call StartMatch first; some use the time before it to check what is refused without a level.
class DriverBattleTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Boot();
    DriverCommands::Register(driver_);
  }

  // Runs one script line; its result line.
  Json Run(const Json& line) {
    out_.str("");
    driver_.RunLine(line.dump(), 1);
    return Json::parse(out_.str());
  }
  Json Read(const std::string& what, const std::string& at = "") {
    Json line{{"cmd", "read"}, {"what", what}};
    // The path is sent only when one was asked for; without it the whole value comes back.
    if (!at.empty()) line["at"] = at;
    const Json result = Run(line);
    EXPECT_TRUE(result["ok"]) << result.dump();
    return result.value("value", Json());
  }
  std::string ErrorOf(const Json& line) {
    const Json result = Run(line);
    EXPECT_FALSE(result["ok"]) << result.dump();
    return result.value("error", "");
  }

  // Frontier, loaded behind the loading bar; the fighters act as under the HUD.
  Dark_Level& StartMatch() {
    GameManager::instance->InsLevel(MapName::Frontier, MapType::DarkZone);
    // Gives the loading bar time to finish; the level is looked up only after these frames.
    Frames(160);
    PanelManager::instance->nowOpenPanel = PanelType::ControllerPanel;
    auto* level = dynamic_cast<Dark_Level*>(Level::Current());
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a reference.
    EXPECT_NE(level, nullptr);
    EXPECT_NE(level->m_player, nullptr);
    return *level;
  }
  std::vector<Enemy*> EnemiesOf(const Level& level) {
    std::vector<Enemy*> all;
    level.enemyInsT->gameObject().GetComponentsInChildren<Enemy>(all, true);
    return all;
  }

  std::ostringstream out_;
  engine::ScriptDriver driver_{out_};
};

TEST_F(DriverBattleTest, MatchReadsNeedARunningLevel) {
  for (const char* what : {"player", "level", "enemies", "containers"})
    EXPECT_NE(ErrorOf({{"cmd", "read"}, {"what", what}}).find("no level is running"), std::string::npos) << what;
  // The pool can be read with no level running, unlike the four reads above.
  EXPECT_TRUE(Read("pool").contains("子弹"));
}

TEST_F(DriverBattleTest, PlayerReadFollowsTheHeldWeaponAndTheHint) {
  Player& p = *StartMatch().m_player;
  EXPECT_EQ(Read("player", "/nowUseWeaponType"), "主武器");
  // Gun 101 is the main weapon of the starting kit, which is held when the match begins.
  EXPECT_EQ(Read("player", "/gun/index"), 101);
  EXPECT_EQ(Read("player", "/mainWeaponBulletNum"), p.mainWeaponBulletNum);
  p.ChangeGun(NowUseWeaponType::近战武器);
  // With the knife in hand there is no gun to describe, so the read gives null and not the gun
  // held before.
  EXPECT_EQ(Read("player", "/gun"), nullptr);
  EXPECT_EQ(Read("player", "/nowUseGunType"), "刀");
  p.ShowHint("   弹药不足！");
  EXPECT_EQ(Read("player", "/hint"), "   弹药不足！");
  // The wait in seconds becomes frames at 60 a second, with 5 more as a margin.
  Frames(static_cast<int>(p.def.hintWaitTime * 60) + 5);
  EXPECT_EQ(Read("player", "/hint"), "") << "a closed hint reads as none";
}

TEST_F(DriverBattleTest, AKilledEnemyLeavesTheListAndItsLootIsAContainer) {
  Dark_Level& level = StartMatch();
  const int before = Read("level", "/enemiesLeft");
  ASSERT_GT(before, 0);
  Enemy& victim = *EnemiesOf(level).front();
  // Enemies are keyed by the name of their spawn point; the leading slash makes that key a path.
  const std::string at = "/" + victim.insPointT->gameObject().name;
  // Read while the enemy is alive, because it leaves the list when killed and the container must
  // later hold the same items.
  const Json carried = Read("enemies", at + "/backpackForDie");
  ASSERT_EQ(carried.size(), 5u);
  const size_t boxes = Read("containers").size();

  // One point of damage, so that the victim survives to show its new target.
  victim.Hurt(1, CharacterType::Player);
  EXPECT_EQ(Read("enemies", at + "/target"), "Player") << "a shot from the player makes it the target";
  victim.Hurt(100000, CharacterType::Player);
  Frames(1);

  EXPECT_EQ(Read("level", "/enemiesLeft"), before - 1);
  EXPECT_EQ(Read("enemies").size(), static_cast<size_t>(before - 1));
  // contains takes a plain key, so the slash of the path is cut off.
  EXPECT_FALSE(Read("enemies").contains(at.substr(1)));
  const Json containers = Read("containers");
  ASSERT_EQ(containers.size(), boxes + 1);
  // The new container is the last in the list.
  EXPECT_EQ(containers.back()["boxType"], "EnemyBox");
  EXPECT_EQ(containers.back()["items"], carried);
  EXPECT_EQ(containers.back()["isOpening"], false);
}

TEST_F(DriverBattleTest, PoolCountsCopiesHandedOutInEveryScene) {
  Player& p = *StartMatch().m_player;
  ObjectPool& pool = *ObjectPool::instance;
  // Taken before any spawn as the base for the sums below. With 10 free, two spawns leave 8 free
  // and 2 in use, and one return makes it 9 and 1.
  const int free = Read("pool", "/子弹/free");
  PoolObjBase* loose = pool.SpawnFromPool(PoolObjType::子弹, p.transform(), false);
  pool.SpawnFromPool(PoolObjType::子弹, p.transform(), true);  // rides in the level scene
  // Exactly 2 also means that no copy was out before; both count, whichever scene they sit in.
  EXPECT_EQ(Read("pool", "/子弹/inUse"), 2);
  EXPECT_EQ(Read("pool", "/子弹/free"), free - 2);
  pool.SaveObjToPool(PoolObjType::子弹, *loose);
  EXPECT_EQ(Read("pool", "/子弹"), (Json{{"free", free - 1}, {"inUse", 1}}));
}

TEST_F(DriverBattleTest, ExtractionCountdownShowsOnThePointAndResetsOnLeaving) {
  Dark_Level& level = StartMatch();
  std::vector<LeaveTarget*> points;
  const engine::Scene& scene = *level.gameObject().scene();
  // The points are gathered from every root of the level's scene, not just from below the level
  // object.
  for (size_t r = 0; r < scene.rootCount(); ++r) scene.GetRoot(r)->GetComponentsInChildren<LeaveTarget>(points, true);
  ASSERT_FALSE(points.empty());
  level.SetLeaveTarget(*points.front());
  level.TryToSetOnTarget(true);
  // 90 frames are 1.5 seconds. A fill of 0.3 fits a count of 5 seconds, and the 3.5 seconds left
  // are shown as 4s.
  Frames(90);
  const Json on = Read("level");
  EXPECT_EQ(on["onTarget"], true);
  EXPECT_EQ(on["countdownShown"], true);
  EXPECT_EQ(on["countdownText"], "撤离倒计时:4s");
  EXPECT_NEAR(on["countdownFill"].get<double>(), 0.3, 0.02);
  level.TryToSetOnTarget(false);
  // No frame runs in between: leaving hides the countdown and sets the time on target back to zero
  // at once.
  const Json off = Read("level");
  EXPECT_EQ(off["countdownShown"], false);
  EXPECT_EQ(off["onTargetTime"], 0.0);
}

TEST_F(DriverBattleTest, EquipPutsOnlyFittingItemsInASlotBetweenMatches) {
  struct Case {
    const char* slot;
    int index;
    const char* error;  // "" when it fits
  } cases[] = {
      {"副武器", 201, ""},         {"手枪", 301, ""},
      {"头盔", 1101, ""},          {"主武器", 301, "does not fit"},
      {"手枪", 101, "does not fit"}, {"防弹衣", 1101, "does not fit"},
      {"头盔", 101, "does not fit"}, {"主武器", 999, "no catalogue item 999"},
      {"背包", 101, "\"slot\" is one of"},
  };
  for (const Case& c : cases) {
    const Json line{{"cmd", "game"}, {"op", "Equip"}, {"slot", c.slot}, {"index", c.index}};
    if (*c.error) EXPECT_NE(ErrorOf(line).find(c.error), std::string::npos) << c.slot << " " << c.index;
    else EXPECT_TRUE(Run(line)["ok"]) << c.slot << " " << c.index;
  }
  // The refused rows came after these slots were filled, so the items still being there shows that
  // a refusal does not clear a slot.
  EXPECT_EQ(GameManager::instance->loadout.nowUseSupWeapon->itemIndex, 201);
  EXPECT_EQ(GameManager::instance->loadout.nowUseHandGun->itemIndex, 301);
  EXPECT_EQ(GameManager::instance->loadout.nowUseHeadArmor->itemIndex, 1101);
  // Helmet 1101 was refused as body armour, so this slot is still empty.
  EXPECT_EQ(GameManager::instance->loadout.nowUseBodyArmor->itemIndex, -1);

  // From here a level runs, and equipping is refused whatever the item.
  StartMatch();
  EXPECT_NE(ErrorOf({{"cmd", "game"}, {"op", "Equip"}, {"slot", "主武器"}, {"index", 102}}).find("between matches"),
            std::string::npos);
}

TEST_F(DriverBattleTest, SetDurabilityWearsTheHeldGunAndPlacePlayerMovesIt) {
  // The starting kit has no handgun, so there is nothing whose durability could be set.
  EXPECT_NE(ErrorOf({{"cmd", "game"}, {"op", "SetDurability"}, {"slot", "手枪"}, {"value", 5}}).find("nothing is equipped"),
            std::string::npos);
  EXPECT_NE(ErrorOf({{"cmd", "game"}, {"op", "PlacePlayer"}, {"x", 1}, {"y", 2}}).find("no level"), std::string::npos);
  StartMatch();
  EXPECT_TRUE(Run({{"cmd", "game"}, {"op", "SetDurability"}, {"slot", "主武器"}, {"value", 15}})["ok"]);
  // Read through the player, which shows that the change reaches the gun in hand and not just the
  // loadout.
  EXPECT_EQ(Read("player", "/gun/durability"), 15);
  EXPECT_TRUE(Run({{"cmd", "game"}, {"op", "PlacePlayer"}, {"x", 10.5}, {"y", 20}})["ok"]);
  // Both coordinates are exact in binary, so they can be compared without a tolerance, and no
  // frame has run that could move the player.
  EXPECT_EQ(Read("player", "/x"), 10.5);
  EXPECT_EQ(Read("player", "/y"), 20.0);
}

}  // namespace
