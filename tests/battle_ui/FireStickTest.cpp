// The fire stick of the battle screen: what a press and a release do for each
// kind of gun, and the cadence of a held stick.
#include <gtest/gtest.h>

#include "battle_ui/HudTest.h"
#include "combat/ShotTrigger.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "render/Camera.h"
#include "ui/Joystick.h"

namespace {

constexpr double kFrame = engine::Time::kFixedFrame;

class FireStickTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    StartLevel();
  }
  void Press() { hud().shotJoy->SetExternalInput({0, 1}); }
  void Release() { hud().shotJoy->SetExternalInput({0, 0}); }
  void Tap() {
    Press();
    Frames(5);
    Release();
  }
};

struct HeldGun {
  const char* kind;
  NowUseWeaponType slot;
  int index;
};

TEST_F(FireStickTest, ATapFiresExactlyOneShotWithEveryTapOrAimGun) {
  const HeldGun guns[] = {{"rifle", NowUseWeaponType::主武器, 101},    {"shotgun", NowUseWeaponType::主武器, 201},
                          {"handgun", NowUseWeaponType::手枪, 301},     {"SMG", NowUseWeaponType::副武器, 602},
                          {"machine gun", NowUseWeaponType::主武器, 701}, {"carbine", NowUseWeaponType::主武器, 501},
                          {"marksman", NowUseWeaponType::副武器, 801},  {"sniper", NowUseWeaponType::主武器, 401}};
  for (const HeldGun& g : guns) {
    Hold(g.slot, g.index);
    const int full = Magazine();
    Tap();
    Frames(90);
    EXPECT_EQ(Magazine(), full - 1) << g.kind;
    EXPECT_FALSE(hud().autoShot()) << g.kind;
    EXPECT_FALSE(player().snipeReady()) << g.kind;
  }
}

TEST_F(FireStickTest, HoldingFiresFromAFifthOfASecondOnAtTheGunsCadence) {
  Hold(NowUseWeaponType::主武器, 602);  // 10 shots a second
  ASSERT_FLOAT_EQ(player().atkSpeed, 0.1f);
  Press();
  const std::vector<double> times = ShotTimes(1.2);
  // 1.2 s of holding: the first shot just after 0.2 s, then one every 0.1 s
  // exactly (six frames; the cooldown's rounding must not make it seven).
  EXPECT_EQ(times.size(), 10u);
  EXPECT_GT(times.front(), ShotTrigger::kTapTime);
  EXPECT_LE(times.front(), ShotTrigger::kTapTime + 2 * kFrame);
  for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.1, 1e-4) << "shot " << i;
  Release();
  EXPECT_TRUE(ShotTimes(0.5).empty());  // a long hold fires nothing more on release
}

TEST_F(FireStickTest, ASniperAimsOnPressAndFiresOnlyOnReleaseOnceTheCooldownIsOver) {
  Hold(NowUseWeaponType::主武器, 401);  // one shot a second
  const int full = Magazine();
  Press();
  EXPECT_TRUE(player().snipeReady());
  EXPECT_EQ(player().shotJoy, hud().shotJoy);  // it aims with the fire stick
  EXPECT_TRUE(ShotTimes(2).empty());
  Release();
  EXPECT_EQ(Magazine(), full - 1);
  EXPECT_FALSE(player().snipeReady());
  EXPECT_EQ(player().shotJoy, nullptr);
  Frames(30);
  Tap();  // half a second after the shot: still cooling down
  EXPECT_EQ(Magazine(), full - 1);
  Frames(60);
  Tap();
  EXPECT_EQ(Magazine(), full - 2);
}

TEST_F(FireStickTest, HoldingACarbineZoomsAndFiresUntilReleased) {
  Hold(NowUseWeaponType::主武器, 501);  // three shots a second
  const float normalZ = player().playerCamera->transform().localPosition().z;
  Press();
  const std::vector<double> held = ShotTimes(1.25);
  EXPECT_TRUE(player().snipeReady());
  EXPECT_TRUE(hud().autoShot());
  EXPECT_LT(player().playerCamera->transform().localPosition().z, normalZ - 0.5f);
  ASSERT_EQ(held.size(), 4u);  // at 0.2 s, then every third of a second
  Release();
  EXPECT_FALSE(player().snipeReady());
  EXPECT_FALSE(hud().autoShot());
  EXPECT_TRUE(ShotTimes(1).empty());
  EXPECT_NEAR(player().playerCamera->transform().localPosition().z, normalZ * 1.01f, 0.05f);
}

TEST_F(FireStickTest, PressingWithAnEmptyOrBrokenRecordDoesNothing) {
  Hold(NowUseWeaponType::主武器, 101);
  player().nowUseGun = std::make_shared<GunItemData>();  // index -1: nothing held
  Press();
  EXPECT_FALSE(hud().autoShot());
  EXPECT_EQ(player().shotJoy, nullptr);
  Release();
  player().nowUseGun = std::make_shared<GunItemData>();
  player().nowUseGun->itemIndex = 0;
  engine::Log::ClearCaptured();
  Press();
  EXPECT_TRUE(engine::Log::Contains("数据错误"));
  EXPECT_FALSE(hud().autoShot());
}

TEST_F(FireStickTest, TheHudOpensWithTheTriggerLetGo) {
  Hold(NowUseWeaponType::主武器, 501);
  hud().SetAutoShot(true);
  hud().SetShotJoyOnDrag(true);
  player().SetSnipeReady(true);
  hud().Init();
  EXPECT_FALSE(hud().autoShot());
  EXPECT_FALSE(hud().shotJoyOnDrag());
  EXPECT_EQ(player().shotJoy, nullptr);
  EXPECT_FALSE(player().snipeReady());
}

TEST_F(FireStickTest, LeavingTheHudLetsGoOfBothSticks) {
  Hold(NowUseWeaponType::主武器, 602);
  hud().moveJoy->SetExternalInput({1, 0});
  Press();
  Frames(30);
  PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, true);
  EXPECT_FALSE(hud().moveJoy->pressed());
  EXPECT_FALSE(hud().shotJoy->pressed());
  EXPECT_FALSE(hud().autoShot());
}

}  // namespace
