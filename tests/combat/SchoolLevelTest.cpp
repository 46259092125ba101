// A classroom: it sets itself up without spawns, its school objects break
// under the hits their HP needs and pay once, and the shop and the door are in
// reach of the "get" button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/GoalHint.h"
#include "battle_ui/ControllerPanel.h"
#include "combat/Bullet.h"
#include "combat/FillBar.h"
#include "core/GameManager.h"
#include "combat/ModeTest.h"
#include "combat/ObjectPool.h"
#include "combat/SchoolDestrory.h"
#include "combat/SchoolLevelExit.h"
#include "ui/Text.h"
#include "combat/SchoolShop.h"
#include "combat/School_Level.h"
#include "combat/SliverReward.h"
#include "combat/level_map/LevelMapLoader.h"
#include "engine/Log.h"
#include "items/ItemDicManager.h"
#include "render/TextRenderer.h"

namespace {

// Raw damage of one player bullet in these tests, and what it takes off a school object.
constexpr int kRaw = 30;
// Follows from the damage formula for kRaw with no armour. SchoolObjectHits asserts it first, so a
// changed formula shows up there before the hit counts do.
constexpr int kHit = 528;

// Loads the first classroom as a running level and, separately, its map data, so that tests can
// compare what was built with what the map asks for. The helpers search the level's hierarchy
// afresh, and hints_ records the hint panels requested during loading.
class SchoolLevelTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    // Registered before the level loads, because the level asks for its hint while setting itself
    // up and a later registration would miss it.
    hintToken_ = GoalHint::Registry::Register(hints_);
    map_ = LevelMapLoader::Load(MapName::SchoolMap1);
    ASSERT_TRUE(map_);
    school_ = LoadLevel<School_Level>(MapName::SchoolMap1);
    ASSERT_NE(school_, nullptr);
  }
  void TearDown() override {
    // Ends the registration while hints_ still exists and before the base class tears the rest
    // down.
    hintToken_.Reset();
    ModeTest::TearDown();
  }
  Player& player() { return *school_->m_player; }
  // Searches again on each call, so a destroyed object drops out of the next result. Pointers from
  // an earlier call are not refreshed.
  std::vector<SchoolDestrory*> Objects() {
    std::vector<SchoolDestrory*> all;
    school_->gameObject().GetComponentsInChildren<SchoolDestrory>(all);
    return all;
  }
  template <class T>
  T& Only() {
    std::vector<T*> all;
    school_->gameObject().GetComponentsInChildren<T>(all);
    EXPECT_EQ(all.size(), 1u);
    return *all.front();
  }
  // The slider's parent is the object that is switched on and off, so the slider's own active flag
  // would not tell whether the bar is visible.
  bool BarShown(const SchoolDestrory& o) const { return o.HP_Slider->gameObject().parent()->activeSelf(); }
  int Coins() const { return GameManager::instance->sliverCoinNum; }

  // Read independently of the running level and used as the expected values. SetUp stops the test
  // if it could not be loaded.
  std::optional<LevelMap> map_;
  School_Level* school_ = nullptr;
  // Notes the goal hints the level asks for.
  struct Hints : GoalHint {
    void OpenHintPanel(MapType t) override { shown.push_back(t); }
    std::vector<MapType> shown;
  } hints_;
  GoalHint::Registry::Token hintToken_;
};

TEST_F(SchoolLevelTest, SetsItselfUpWithoutSpawnsAndStartsThePlayerAtThePresetPoint) {
  EXPECT_EQ(Level::Current(), school_);
  // The whole list is compared, so a second request for the same hint would fail as well.
  EXPECT_EQ(hints_.shown, std::vector<MapType>{MapType::SchoolZone});
  EXPECT_TRUE(school_->enemyPrefab.empty() && school_->boxPrefab.empty()) << "a classroom loads no templates";
  EXPECT_TRUE(school_->originalPointers.empty());
  EXPECT_EQ(school_->enemyInsT->childCount(), 0u);
  EXPECT_EQ(school_->boxInsT->childCount(), 0u);
  ASSERT_NE(school_->m_player, nullptr);
  const engine::Vector3 at = player().transform().position();
  EXPECT_FLOAT_EQ(at.x, map_->originalPointer->position.x);
  EXPECT_FLOAT_EQ(at.y, map_->originalPointer->position.y);

  const std::vector<SchoolDestrory*> objects = Objects();
  ASSERT_EQ(objects.size(), map_->schoolObjects.size());
  // Objects are matched to map entries by index, which relies on the level creating them in map
  // order and the search returning them in that order.
  for (size_t i = 0; i < objects.size(); ++i) {
    EXPECT_EQ(objects[i]->maxHp, map_->schoolObjects[i].maxHp);
    EXPECT_EQ(objects[i]->rewardNum, map_->schoolObjects[i].rewardNum);
    EXPECT_EQ(objects[i]->HP(), objects[i]->maxHp);
    EXPECT_FALSE(objects[i]->isDie);
    EXPECT_FALSE(BarShown(*objects[i])) << "the HP bar waits for the first hit";
  }
}

// The hits needed are maxHp divided by kHit, rounded up: 1000 / 528 gives 2.
struct HitCase {
  int maxHp;
  int hitsNeeded;
};

class SchoolObjectHits : public SchoolLevelTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(SchoolObjectHits, BreakUnderExactlyTheHitsTheirHpNeedsAndPayOnce) {
  // The cases are built from kHit, so they mean nothing if the formula no longer yields it.
  // Stopping here gives a clear reason instead of odd hit counts.
  ASSERT_EQ(GameManager::DamageCompute(kRaw, 0, CharacterType::Player), kHit);
  SchoolDestrory& o = *Objects().front();
  o.maxHp = GetParam().maxHp;
  o.rewardNum = 7;
  // Must follow the new maxHp: it refills the current HP from it, which the HP checks after each
  // hit depend on.
  o.InitDesObj();
  const int before = Coins();
  // Delivers all hits but the last. With maxHp 1057, two hits leave 1057 - 1056 = 1 HP and the
  // object stands; with maxHp 528 the loop does not run at all.
  for (int hit = 1; hit < GetParam().hitsNeeded; ++hit) {
    o.Hurt(kRaw, CharacterType::Player);
    ASSERT_FALSE(o.isDie) << "broken by hit " << hit;
    EXPECT_EQ(o.HP(), GetParam().maxHp - hit * kHit);
  }
  EXPECT_EQ(Coins(), before);
  o.Hurt(kRaw, CharacterType::Player);
  EXPECT_TRUE(o.isDie);
  EXPECT_EQ(Coins(), before + 7);
  // The broken object stays in the scene until the frame ends, so it can still be hit. Neither
  // another hit nor a direct Die may pay the reward again.
  o.Hurt(kRaw, CharacterType::Player);  // a second bullet in the same frame
  o.Die();
  EXPECT_EQ(Coins(), before + 7) << "paid once";
  // Counted while the broken object is still in the hierarchy, so the next frame must bring the
  // number down by exactly one.
  const size_t objects = Objects().size();
  Frames(1);
  EXPECT_EQ(Objects().size(), objects - 1);
}

// The values sit on both sides of the limits: exactly one or two hits' worth of HP, and one point
// more, which costs another hit. Test names come from maxHp, so two cases with the same maxHp
// would clash.
INSTANTIATE_TEST_SUITE_P(School, SchoolObjectHits,
                         ::testing::Values(HitCase{1000, 2}, HitCase{kHit, 1}, HitCase{kHit + 1, 2},
                                           HitCase{2 * kHit, 2}, HitCase{2 * kHit + 1, 3}),
                         [](const auto& info) { return "MaxHp" + std::to_string(info.param.maxHp); });

TEST_F(SchoolLevelTest, ABrokenObjectPopsItsSilverCoinsOverItself) {
  SchoolDestrory& o = *Objects().front();
  const engine::Vector3 at = o.transform().position();
  // Position and reward are read before the object breaks, so nothing has to be read from it
  // afterwards.
  const int pays = o.rewardNum;
  ASSERT_GT(pays, 0);
  while (!o.isDie) o.Hurt(kRaw, CharacterType::Player);
  std::vector<SliverReward*> pops;
  // Pop-ups live under the object pool, not under the level, and the pool may hold others. The
  // right one is picked by its text, a plus sign and the amount.
  ObjectPool::instance->gameObject().GetComponentsInChildren<SliverReward>(pops);
  SliverReward* shown = nullptr;
  for (SliverReward* p : pops)
    if (p->rewardNumText->text == "+" + std::to_string(pays)) shown = p;
  ASSERT_NE(shown, nullptr) << "no \"+" << pays << "\" pop-up";
  // Height is compared through originalPosY, the height the pop-up stored for itself, while x is
  // taken from its current position.
  EXPECT_NEAR(shown->originalPosY, at.y, 1e-4f);
  EXPECT_NEAR(shown->transform().position().x, at.x, 1e-4f);
}

TEST_F(SchoolLevelTest, TheHpBarShowsForThreeSecondsAfterEachHit) {
  SchoolDestrory& o = *Objects().front();
  // Two hits must not break the object, so it needs more than 1056 HP.
  ASSERT_GT(o.maxHp, 2 * kHit);
  o.Hurt(kRaw, CharacterType::Player);
  EXPECT_TRUE(BarShown(o));
  EXPECT_NEAR(o.HP_Slider->fillAmount(), static_cast<float>(o.maxHp - kHit) / o.maxHp, 1e-5f);
  world().RunSeconds(2.9);
  EXPECT_TRUE(BarShown(o));
  o.Hurt(kRaw, CharacterType::Player);
  // This is 5.8 seconds after the first hit but only 2.9 after the second, so the bar is still up
  // only if the timer restarted. Another 0.2 makes 3.1 and it is hidden.
  world().RunSeconds(2.9);
  EXPECT_TRUE(BarShown(o)) << "the second hit starts the three seconds again";
  world().RunSeconds(0.2);
  EXPECT_FALSE(BarShown(o));
}

TEST_F(SchoolLevelTest, PlayerBulletsHurtSchoolObjectsAndStopThere) {
  SchoolDestrory& o = *Objects().front();
  const GunItemData rifle = *ItemDicManager::instance->GetGunByIndex(101);
  engine::GameObject* spot = engine::GameObject::Create("Spot");
  const engine::Vector3 at = o.transform().position();
  // Two units to the left of the object, with the bullet sent along +x straight at it. Twenty
  // frames are allowed for the flight.
  spot->transform().SetPosition({at.x - 2, at.y, 0});
  auto* b = dynamic_cast<Bullet*>(ObjectPool::instance->SpawnFromPool(PoolObjType::子弹, spot->transform(), false));
  ASSERT_NE(b, nullptr);
  b->InitBullet(rifle, CharacterType::Player, {}, {1, 0, 0}, nullptr, false);
  Frames(20);
  // Exactly one hit's damage is missing, so the bullet did not strike again in later frames.
  EXPECT_EQ(o.HP(), o.maxHp - GameManager::DamageCompute(rifle.damage, 0, CharacterType::Player));
  // A spent bullet is switched off and not destroyed, which is why the pointer can still be read
  // here.
  EXPECT_FALSE(b->gameObject().activeSelf()) << "the bullet stops at the object";
}

TEST_F(SchoolLevelTest, TheShopAndTheDoorAreInReachOfTheGetButton) {
  SchoolShop& shop = Only<SchoolShop>();
  SchoolLevelExit& door = Only<SchoolLevelExit>();
  EXPECT_EQ(shop.thisType, RewardType::商店);
  EXPECT_EQ(door.thisType, RewardType::学校出口);
  EXPECT_EQ(door.actionText, "下一间教室");
  player().muteki = true;
  // The same player walks from the shop to the door. A list of exactly one entry at the door also
  // shows that the shop was dropped when the player left it.
  for (RewardBase* reward : {static_cast<RewardBase*>(&shop), static_cast<RewardBase*>(&door)}) {
    player().transform().SetPosition(reward->transform().position());
    Frames(2);
    ASSERT_EQ(player().canActionProps.size(), 1u) << reward->actionText;
    EXPECT_EQ(player().canActionProps.front().Get(), reward);
  }
  // Called directly, so it does not matter that the player is standing at the door by now.
  shop.Interaction();
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::SchoolModeShopPanel);
}

// Classroom after classroom through the loading screen: the door counts the
// classroom, retitles the HUD and loads the other classroom with the same dog.
class ClassroomProgressTest : public ModeTest {
 protected:
  // Looked up anew each time because going through a door replaces the level. Gives null when the
  // current level is not a classroom.
  School_Level* Running() { return dynamic_cast<School_Level*>(Level::Current()); }
  // Runs the world long enough for the loading screen to finish. Calls that read the new level
  // must come after it.
  void Load() { world().RunSeconds(2.8); }
  SchoolLevelExit& Door() {
    std::vector<SchoolLevelExit*> doors;
    Running()->gameObject().GetComponentsInChildren<SchoolLevelExit>(doors);
    // at() throws when the classroom has no door, where plain indexing would read past the end.
    return *doors.at(0);
  }
  // The classroom title on the battle screen, which the loader opens.
  static std::string Title() {
    // Falls back to an empty string while the panel or its title is absent, so a comparison fails
    // cleanly instead of crashing.
    const ControllerPanel* hud = PanelManager::instance->Panel<ControllerPanel>();
    return hud && hud->levelNameTitle ? hud->levelNameTitle->text : "";
  }
};

TEST_F(ClassroomProgressTest, TheDoorLoadsTheOtherClassroomWithTheSameDogAndCountsIt) {
  ASSERT_EQ(GameManager::instance->schoolMapLevel(), 0);
  GameManager::instance->InsLevel(MapName::SchoolMap1, MapType::SchoolZone);
  Load();
  ASSERT_NE(Running(), nullptr);
  ASSERT_EQ(Running()->thisMapName, MapName::SchoolMap1);
  // The raw pointer is kept across all loads on purpose: comparing it with the later m_player
  // shows that the player object itself was carried over.
  Player* dog = Running()->m_player.Get();
  ASSERT_NE(dog, nullptr);
  dog->hp = 640;  // carried over as it is

  // The two maps alternate, and the title number is one above the count: after the first door the
  // count is 1 and the title reads 教室2.
  const struct {
    MapName next;
    int level;
    const char* title;
  } kSteps[] = {{MapName::SchoolMap2, 1, "教室2"}, {MapName::SchoolMap1, 2, "教室3"}};
  for (const auto& step : kSteps) {
    Door().Interaction();
    EXPECT_EQ(GameManager::instance->schoolMapLevel(), step.level) << "counted before the next classroom loads";
    Load();
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Title(), step.title);
    EXPECT_EQ(Running()->thisMapName, step.next);
    EXPECT_EQ(Running()->m_player, dog) << "the same dog, not a new one";
    EXPECT_EQ(dog->hp, 640);
    const std::optional<LevelMap> map = LevelMapLoader::Load(step.next);
    ASSERT_TRUE(map && map->originalPointer);
    // The dog is carried over, but its position is not: it starts at the preset point of the map
    // just entered.
    EXPECT_FLOAT_EQ(dog->transform().position().x, map->originalPointer->position.x);
    EXPECT_FLOAT_EQ(dog->transform().position().y, map->originalPointer->position.y);
    EXPECT_EQ(world().sceneCount(), 2u) << "the classroom left behind is unloaded";
  }
}

// Only the first classroom's load reloads the guns: through a door the dog
// keeps the rounds its magazines hold, and the stock is not touched.
TEST_F(ClassroomProgressTest, TheDoorLeavesTheMagazinesAsTheyAre) {
  GameManager& gm = *GameManager::instance;
  // The handgun and its stock are set before the first load, so that load has a second magazine to
  // fill.
  gm.loadout.nowUseHandGun = ItemDicManager::instance->GetGunByIndex(301);
  gm.loadout.HGBulletNum = 40;
  gm.InsLevel(MapName::SchoolMap1, MapType::SchoolZone);
  Load();
  Player* dog = Running() ? Running()->m_player.Get() : nullptr;
  ASSERT_NE(dog, nullptr);
  // Makes sure that 7 and 2 really are partly used magazines. Otherwise a reload on the way
  // through the door could go unnoticed.
  ASSERT_GT(dog->mainWeaponBulletNum, 7) << "the first classroom loads a full magazine";
  ASSERT_GT(dog->handGunBulletNum, 2);
  dog->mainWeaponBulletNum = 7;
  dog->handGunBulletNum = 2;
  // Taken after the first load, whose reload may draw on the stock, so any later difference would
  // come from the door.
  const int rifleStock = gm.loadout.ARBulletNum, handgunStock = gm.loadout.HGBulletNum;
  Door().Interaction();
  Load();
  ASSERT_EQ(Running()->m_player, dog);
  EXPECT_EQ(dog->mainWeaponBulletNum, 7);
  EXPECT_EQ(dog->handGunBulletNum, 2);
  EXPECT_EQ(gm.loadout.ARBulletNum, rifleStock);
  EXPECT_EQ(gm.loadout.HGBulletNum, handgunStock);
}

}  // namespace
