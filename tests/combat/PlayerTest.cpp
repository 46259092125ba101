// The player's body: healing, armour wear, the call-mech threshold, the zoom,
// death by mode, things in reach, and how it faces and walks.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/CharacterLook.h"
#include "combat/CombatTest.h"
#include "combat/RewardBox.h"
#include "core/RougeRun.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "items/ItemDicManager.h"
#include "physics/Collider.h"
#include "render/Camera.h"
#include "render/TextRenderer.h"
#include "render/WorldDrawPass.h"
#include "ui/Joystick.h"

namespace {

// Puts the player through hits, healing, aiming, walking and death in a level and checks hp,
// state, camera and hints. Gear is written into the GameManager's loadout and then applied with
// UpdatePlayerEquip or ChangeGun; aiming and walking come from joysticks or SetSnipeReady,
// followed by enough frames for the change to settle. What the player asks of the screen, such as
// a death hint or invincibility, is read back from the records in screen_.
class PlayerTest : public CombatTest {
 protected:
  GameManager& gm() { return *GameManager::instance; }
  // A hidden hint counts as empty, so text left over from an earlier message is not taken for one
  // on show.
  std::string Hint() { return player().hintText->gameObject().activeSelf() ? player().hintText->text : ""; }
};

TEST_F(PlayerTest, HealingStopsAtTheEffectiveMaximum) {
  MakeLevel({});
  player().SetHP(990);
  // Heal(5) is worth 50 hp, as the step from 990 to 1040 below shows, so here the maximum cuts it
  // down to 10.
  player().Heal(5);
  EXPECT_EQ(player().hp, 1000);

  RougeRun run;
  run.playerHPMaxUp = 100;
  // run lives on the stack, so current must be set back to null before the test ends, or later
  // tests would follow a dangling pointer.
  RougeRun::current = &run;
  level_->thisMapType = MapType::RougeZone;
  player().SetHP(990);
  player().Heal(5);
  EXPECT_EQ(player().hp, 1040);
  player().Heal(5);
  EXPECT_EQ(player().hp, 1090);
  RougeRun::current = nullptr;
}

TEST_F(PlayerTest, AHitThatBreaksTheHelmetCountsItsDefenseOnceMore) {
  MakeLevel({});
  gm().loadout.nowUseHeadArmor = ItemDicManager::instance->GetArmorByIndex(1103);  // defendLevel 2
  player().UpdatePlayerEquip();
  ASSERT_EQ(player().defense, 2);
  // The hit of 5 uses up exactly these 5 points, so the helmet breaks on this very hit.
  gm().loadout.nowUseHeadArmor->durability = 5;  // armour wears by the raw damage
  player().SetHP(1000);
  player().Hurt(5, CharacterType::Enemy);
  // The damage is worked out with defense 2: the breaking helmet still protects against the hit
  // that destroys it. Only the next hit, below, is computed with 0.
  EXPECT_EQ(player().hp, 1000 - GameManager::DamageCompute(5, 2, CharacterType::Enemy));
  // An itemIndex of -1 marks an empty slot; the slot keeps an item object and is not set to null.
  EXPECT_EQ(gm().loadout.nowUseHeadArmor->itemIndex, -1);
  EXPECT_EQ(Hint(), "   头盔损坏!");
  EXPECT_EQ(player().defense, 0);
  const int before = player().hp;
  player().Hurt(5, CharacterType::Enemy);
  EXPECT_EQ(player().hp, before - GameManager::DamageCompute(5, 0, CharacterType::Enemy));
}

TEST_F(PlayerTest, AimingASniperZoomsOutAndLettingGoDriftsBackJustPastTheDefault) {
  MakeLevel({});
  gm().loadout.nowUseMainWeapon = ItemDicManager::instance->GetGunByIndex(401);
  player().ChangeGun(NowUseWeaponType::主武器);
  player().SetSnipeReady(true);
  Frames(120);
  const float z = player().playerCamera->transform().localPosition().z;
  // Depths are negative, so smaller means farther away. The zoom ends beyond the sniper depth, but
  // by no more than about one percent plus a hundredth.
  EXPECT_LT(z, player().def.snipeCameraZ);
  EXPECT_GT(z, 1.01f * player().def.snipeCameraZ - 0.01f);
  EXPECT_NEAR(player().playerCamera->orthographicSize, -z * player().def.cameraSizePerDepth, 1e-4f);
  player().SetSnipeReady(false);
  Frames(240);
  EXPECT_NEAR(player().playerCamera->transform().localPosition().z, -10.1f, 0.01f);
}

TEST_F(PlayerTest, TheDogFacesItsAimOverTheWayItWalksAndStepsWhileWalking) {
  MakeLevel({});
  ASSERT_NE(player().look, nullptr);
  engine::ui::Joystick& move = MakeStick();
  engine::ui::Joystick& aim = MakeStick();
  player().moveJoy = &move;
  move.SetExternalInput({-1, 0});
  // Twenty frames are enough for the walk to get past frame 0, which is also the standing picture.
  Frames(20);
  EXPECT_FALSE(player().look->facingRight());
  EXPECT_GT(player().look->walkFrame(), 0);
  // Straight left can come out as 180 or as -180, so the sign is dropped.
  EXPECT_NEAR(std::fabs(player().shotJoyAngle), 180, 1e-3f);  // not aiming, the gun points the way it walks
  EXPECT_LT(player().gunTrunT->localScale().y, 0);             // drawn upright on that side
  move.SetExternalInput({1, 0});
  Frames(2);
  EXPECT_TRUE(player().look->facingRight());
  player().shotJoy = &aim;  // held: walking right, aiming left
  aim.SetExternalInput({-1, 0.2f});
  Frames(2);
  EXPECT_FALSE(player().look->facingRight());
  // A negative x scale mirrors the body, which is how it is drawn facing left.
  EXPECT_LT(player().look->body->localScale().x, 0);
  // A null stick means not aiming, so the facing no longer comes from there; the last direction
  // has to survive both this and the stop.
  player().shotJoy = nullptr;
  move.SetExternalInput({0, 0});
  Frames(2);
  EXPECT_EQ(player().look->walkFrame(), 0);
  EXPECT_FALSE(player().look->facingRight());  // standing, it keeps its way
}

// A catalogue gun with the camera depth expected while aiming it.
struct ZoomCase {
  int gun;
  float depth;  // the camera depth its aiming settles just past
};

// What is drawn is the dog's camera: centred on the dog wherever it goes,
// showing 12 units of height normally and more for each aiming gun.
TEST_F(PlayerTest, TheDrawnViewFollowsTheDogAndWidensForEachAimingGun) {
  MakeLevel({});
  const Player& p = player();
  // Ordered from the narrowest view to the widest, because the loop requires each gun to show more
  // than the one before.
  const ZoomCase cases[] = {{101, p.def.defaultCameraZ}, {501, p.def.carbineCameraZ}, {801, p.def.shoterCameraZ},
                            {401, p.def.snipeCameraZ}};
  // Reads the camera from the draw list, so the test sees what would be rendered and not just the
  // values on the player's camera component.
  auto drawn = [] { return engine::World::Current().FindSystem<engine::WorldDrawPass>()->drawList().camera; };
  float last = 0;
  for (const ZoomCase& c : cases) {
    gm().loadout.nowUseMainWeapon = ItemDicManager::instance->GetGunByIndex(c.gun);
    player().ChangeGun(NowUseWeaponType::主武器);
    // Each gun gets its own place, for example x = 7.5 + 1.01 = 8.51 for gun 101, so a view that
    // stayed behind at the last one would be noticed.
    player().transform().SetPosition({7.5f + c.gun / 100.0f, -3});
    player().SetSnipeReady(true);
    Frames(150);
    const engine::DrawCamera view = drawn();
    EXPECT_EQ(view.position, player().transform().position().xy()) << c.gun;
    // It stops on the first step past its depth.
    const float expected = -c.depth * p.def.cameraSizePerDepth;
    EXPECT_GE(view.orthographicSize, expected) << c.gun;
    EXPECT_LT(view.orthographicSize, expected + 0.03f) << c.gun;
    EXPECT_GT(view.orthographicSize, last) << c.gun << " shows no more than the gun before it";
    last = view.orthographicSize;
    player().SetSnipeReady(false);
    // The camera needs time to drift back, or the next gun would start from this one's zoom.
    Frames(300);
    // Back to about 1.01 x the default depth; a rifle never left it.
    EXPECT_NEAR(drawn().orthographicSize, c.depth == p.def.defaultCameraZ ? 6.0f : 6.06f, 0.01f) << c.gun;
  }
}

TEST_F(PlayerTest, DyingInDarkZoneOffersARevive) {
  MakeLevel({});
  player().Hurt(100000, CharacterType::Enemy);
  EXPECT_EQ(player().nowState, CharacterState::死亡);
  EXPECT_EQ(player().hp, 0);
  // One entry means that one death was announced. The second hit below must not add another.
  EXPECT_EQ(screen_.deathHints, std::vector<bool>{false});
  player().Hurt(100000, CharacterType::Enemy);  // the dead take no more hits
  EXPECT_EQ(screen_.deathHints.size(), 1u);
  player().Revive();
  EXPECT_EQ(player().hp, player().def.HPMax);
  EXPECT_EQ(player().nowState, CharacterState::无);
}

TEST_F(PlayerTest, DyingInChickenZoneRespawnsAtOnceWithTwoSecondsOfInvincibility) {
  LevelPlan plan;
  plan.type = MapType::ChickenZone;
  plan.startPoints = {{3, 3}};
  MakeLevel(plan);
  // Away from the start point, so that the respawn shows as a move back to {3, 3}.
  player().transform().SetPosition({20, 20});
  player().Hurt(100000, CharacterType::Enemy);
  // No frame runs after the hit, so the whole respawn has to happen inside Hurt.
  EXPECT_EQ(player().nowState, CharacterState::无);
  EXPECT_EQ(player().hp, player().def.HPMax);
  ASSERT_EQ(screen_.mutekiOns.size(), 1u);
  EXPECT_FLOAT_EQ(screen_.mutekiOns[0].first, 2);
  EXPECT_FALSE(screen_.mutekiOns[0].second);
  EXPECT_EQ(player().transform().position(), (engine::Vector3{3, 3, 0}));
}

TEST_F(PlayerTest, AContainerInReachIsListedOnceAndLeavesTheListWhenLeft) {
  LevelPlan plan;
  plan.boxPoints = std::vector<engine::Vector2>(10, {2, 0});
  // Starting away from the boxes keeps the list empty until the player walks up to them.
  plan.startPoints = {{10, 10}};
  MakeLevel(plan);
  player().transform().SetPosition({2, 0});
  Frames(2);
  EXPECT_EQ(player().canActionProps.size(), 10u);  // ten boxes stacked on the one point
  RewardBase* first = player().canActionProps.front().Get();
  // Calling the handler by hand for a box already listed stands for a repeated contact. It must
  // log the duplicate and leave the count at ten.
  player().OnTriggerEnter2D(*first->gameObject().GetComponent<engine::Collider>());
  EXPECT_TRUE(engine::Log::Contains("重复添加"));
  EXPECT_EQ(player().canActionProps.size(), 10u);
  player().transform().SetPosition({10, 10});
  Frames(2);
  EXPECT_TRUE(player().canActionProps.empty());
}

}  // namespace
