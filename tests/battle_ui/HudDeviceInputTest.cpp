// Keyboard, mouse and gamepad on the battle screen: they drive the HUD's own
// sticks and buttons, so the dog walks, aims and fires as with touch; a mouse
// press on a widget stays the widget's; keys press the HUD's buttons only
// while they are shown, and presses made on another screen are dropped.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle_ui/CtrlHintPanel.h"
#include "battle_ui/HudTest.h"
#include "battle_ui/LevelHintPanel.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "items/GunItemData.h"
#include "core/MainHintPanel.h"
#include "input/Input.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Joystick.h"
#include "ui/PointerActions.h"

namespace {

using engine::Input;
using engine::Vector2;

// Feeds keys, pointer events and gamepad states into the input layer, runs frames, and reads the
// result from the HUD's sticks, the player's position and aim, the magazine and the open panel.
// Tests start on the battle screen with a rifle in hand. Input is lasting state: a key, button or
// stick stays as set until the test changes it and takes effect when frames run, so a test sets
// input first and runs frames after. The later tests put other screens, offers and message boxes
// in the way and expect the HUD to ignore the input.
constexpr int kMouse = 0;

class HudDeviceInputTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    StartWithRifle();
  }
  Vector2 Where() const { return player().transform().position().xy(); }
  void Key(const char* key, bool down) { Input::SetKey(key, down); }
  // Down for one frame and up for one frame, so that the HUD sees both and the next press counts
  // as a new one.
  void PressKey(const char* key) {
    Key(key, true);
    Frames(1);
    Key(key, false);
    Frames(1);
  }
  void Mouse(engine::PointerEvent::Type type, Vector2 at) { Input::PushPointer({type, kMouse, at}); }
};

// One key, or two held together; a null second key means a single one. The direction has length 1.
struct WalkCase {
  const char* keys[2];
  Vector2 direction;
};

TEST_F(HudDeviceInputTest, KeysWalkTheDogThroughTheMoveStick) {
  // Two keys together give (1, 1) scaled to length 1, about 0.7071 on either axis, so a diagonal
  // walk is no faster than a straight one.
  const WalkCase cases[] = {{{"d", nullptr}, {1, 0}},   {{"a", nullptr}, {-1, 0}},   {{"w", nullptr}, {0, 1}},
                            {{"down", nullptr}, {0, -1}}, {{"w", "right"}, {0.7071f, 0.7071f}}};
  for (const WalkCase& c : cases) {
    for (const char* k : c.keys)
      if (k) Key(k, true);
    const Vector2 from = Where();
    Frames(30);  // half a second
    EXPECT_TRUE(hud().moveJoy->pressed()) << c.keys[0];
    const Vector2 step = Where() - from;
    // Thirty frames make half a second, so the dog should cover half of moveSpeed.
    const float speed = player().def.moveSpeed * 0.5f;
    EXPECT_NEAR(step.x, c.direction.x * speed, 0.05f) << c.keys[0];
    EXPECT_NEAR(step.y, c.direction.y * speed, 0.05f) << c.keys[0];
    for (const char* k : c.keys)
      if (k) Key(k, false);
    // One frame lets the HUD notice the release before the resting place is noted.
    Frames(1);
    EXPECT_FALSE(hud().moveJoy->pressed()) << c.keys[0];
    const Vector2 stopped = Where();
    Frames(10);
    EXPECT_EQ(Where(), stopped) << c.keys[0];
  }
}

TEST_F(HudDeviceInputTest, TheLeftStickWalksWhenNoKeyIsHeld) {
  // The values are the connected flag, the left stick and the right stick. Half deflection gives
  // half speed: in 60 frames, one second, the dog goes down by 0.5 * moveSpeed.
  Input::SetGamepad({true, {0, -0.5f}, {}});
  const Vector2 from = Where();
  Frames(60);
  EXPECT_NEAR(Where().y - from.y, -0.5f * player().def.moveSpeed, 0.05f);
  Key("d", true);  // a key wins over the stick
  const Vector2 mid = Where();
  Frames(60);
  EXPECT_NEAR(Where().x - mid.x, player().def.moveSpeed, 0.05f);
  // The stick is still held half down, so an unchanged y shows that the key replaces the stick and
  // is not added to it.
  EXPECT_NEAR(Where().y, mid.y, 1e-4f);
}

struct AimCase {
  Vector2 offset;  // canvas units from the dog
  float angle;     // degrees
};

TEST_F(HudDeviceInputTest, TheMouseHeldOnTheWorldAimsFromTheDogAndFires) {
  // Angles run counter-clockwise from the right and are negative below the dog: (-200, -200) gives
  // -135, and (-300, 10) gives 180 - 1.91 = 178.09.
  const AimCase cases[] = {{{300, 0}, 0}, {{0, 250}, 90}, {{-200, -200}, -135}, {{-300, 10}, 178.09f}};
  for (const AimCase& c : cases) {
    const int full = Magazine();
    // The offset starts at the dog's place on the canvas, so the angle is measured from the dog
    // and not from where the fire stick is drawn.
    Mouse(engine::PointerEvent::Type::Down, DogOnScreen() + c.offset);
    Frames(40);  // a hold: fire from 0.2 s on
    EXPECT_TRUE(hud().shotJoy->pressed()) << c.offset.x;
    EXPECT_NEAR(player().shotJoyAngle, c.angle, 0.05f) << c.offset.x;
    EXPECT_LT(Magazine(), full) << c.offset.x;
    Mouse(engine::PointerEvent::Type::Up, DogOnScreen() + c.offset);
    Frames(1);
    EXPECT_FALSE(hud().shotJoy->pressed());
    EXPECT_FALSE(hud().autoShot());
    // Refilled by hand, so the next direction starts with as many rounds as this one did.
    player().mainWeaponBulletNum = full;
    Frames(60);
  }
}

TEST_F(HudDeviceInputTest, TheAimFollowsTheMouseWhileItIsHeld) {
  Mouse(engine::PointerEvent::Type::Down, DogOnScreen() + Vector2{300, 0});
  Frames(2);
  // Still the same press: the pointer goes from the right of the dog to below it, so the angle
  // turns from 0 to -90.
  Mouse(engine::PointerEvent::Type::Move, DogOnScreen() + Vector2{0, -300});
  Frames(2);
  EXPECT_NEAR(player().shotJoyAngle, -90, 0.05f);
  Mouse(engine::PointerEvent::Type::Up, DogOnScreen() + Vector2{0, -300});
  Frames(1);
}

TEST_F(HudDeviceInputTest, AMousePressOnAWidgetIsTheWidgetsAndFiresNothing) {
  PanelManager::instance->Panel<LevelHintPanel>()->OpenHintPanel(MapType::DarkZone);
  Frames(1);
  const Vector2 hint = engine::ui::CenterOf(PanelManager::instance->Panel<LevelHintPanel>()->closeBtn->gameObject());
  Mouse(engine::PointerEvent::Type::Down, hint);
  // Half a second, well past the 0.2 s after which a hold on the world fires, so the missing shot
  // is not down to a short press.
  Frames(30);
  EXPECT_FALSE(hud().shotJoy->pressed());
  Mouse(engine::PointerEvent::Type::Up, hint);
  Frames(1);

  const int full = Magazine();
  // The full count is noted before ten rounds are taken out, so a working reload shows as a return
  // to it.
  player().mainWeaponBulletNum = full - 10;
  const Vector2 reload = engine::ui::CenterOf(hud().loadBulletBtn->gameObject());
  Mouse(engine::PointerEvent::Type::Down, reload);
  Frames(30);
  EXPECT_FALSE(hud().shotJoy->pressed());
  Mouse(engine::PointerEvent::Type::Up, reload);
  Frames(1);
  EXPECT_EQ(Magazine(), full);  // the click reloaded
}

// The goal hint stays until it is tapped: the controls beside it must work meanwhile.
TEST_F(HudDeviceInputTest, TheControlsBesideTheGoalHintWorkWhileItIsUp) {
  LevelHintPanel* goal = PanelManager::instance->Panel<LevelHintPanel>();
  goal->OpenHintPanel(MapType::DarkZone);
  Frames(1);
  ASSERT_TRUE(goal->closeBtn->gameObject().activeInHierarchy());

  const Vector2 stick = engine::ui::CenterOf(hud().moveJoy->gameObject());
  const Vector2 from = Where();
  Mouse(engine::PointerEvent::Type::Down, stick);
  Frames(1);
  Mouse(engine::PointerEvent::Type::Move, stick + Vector2{100, 0});
  Frames(30);
  EXPECT_TRUE(hud().moveJoy->pressed());
  EXPECT_GT(Where().x - from.x, 1);
  Mouse(engine::PointerEvent::Type::Up, stick + Vector2{100, 0});
  Frames(1);

  // Used twice: firing has to drop the magazine below this count, and the reload further down has
  // to bring it back.
  const int full = Magazine();
  Mouse(engine::PointerEvent::Type::Down, DogOnScreen() + Vector2{350, 0});  // the world right of the hint
  Frames(40);
  EXPECT_LT(Magazine(), full);
  Mouse(engine::PointerEvent::Type::Up, DogOnScreen() + Vector2{350, 0});
  Frames(1);

  const Vector2 reload = engine::ui::CenterOf(hud().loadBulletBtn->gameObject());
  Mouse(engine::PointerEvent::Type::Down, reload);
  Frames(1);
  Mouse(engine::PointerEvent::Type::Up, reload);
  Frames(1);
  EXPECT_EQ(Magazine(), full);
  EXPECT_TRUE(goal->closeBtn->gameObject().activeInHierarchy());
}

TEST_F(HudDeviceInputTest, TheRightStickAimsAndFiresAndTheTriggerFiresTowardsTheLastAim) {
  const int full = Magazine();
  // The right stick alone, pushed 0.6 straight up, both aims at 90 degrees and fires.
  Input::SetGamepad({true, {}, {0, 0.6f}});
  Frames(40);
  EXPECT_NEAR(player().shotJoyAngle, 90, 0.05f);
  EXPECT_LT(Magazine(), full);
  Input::SetGamepad({true, {}, {}});
  Frames(1);
  EXPECT_FALSE(hud().shotJoy->pressed());
  Frames(60);
  // Counted again after a second's pause, so rounds fired by the stick are not credited to the
  // trigger.
  const int before = Magazine();
  Input::SetButton("righttrigger", true);
  Frames(40);
  EXPECT_TRUE(hud().shotJoy->pressed());
  // The stick is centred by now, so this 90 is the aim kept from before.
  EXPECT_NEAR(player().shotJoyAngle, 90, 0.05f);
  EXPECT_LT(Magazine(), before);
  Input::SetButton("righttrigger", false);
  Frames(1);
  EXPECT_FALSE(hud().shotJoy->pressed());
}

struct SlotCase {
  const char* key;
  NowUseWeaponType slot;
};

TEST_F(HudDeviceInputTest, NumberKeysPickTheSlotsAndRReloads) {
  Hold(NowUseWeaponType::副武器, 602);
  Hold(NowUseWeaponType::手枪, 301);
  // No slot follows itself, so each key has to cause a change. Slot 2 comes last, which leaves the
  // second weapon in hand for the reload below.
  const SlotCase cases[] = {{"4", NowUseWeaponType::近战武器},
                            {"1", NowUseWeaponType::主武器},
                            {"3", NowUseWeaponType::手枪},
                            {"2", NowUseWeaponType::副武器}};
  for (const SlotCase& c : cases) {
    PressKey(c.key);
    EXPECT_EQ(player().nowUseWeaponType, c.slot) << c.key;
  }
  // Read while the magazine is full; it is then cut to 3, and the added stock of 100 gives the
  // reload enough to fill it.
  const int full = Magazine();
  player().supWeaponBulletNum = 3;
  gm().loadout.ChangeBulletNum(100, player().nowUseGun->bulletType);
  PressKey("r");
  EXPECT_EQ(Magazine(), full);
}

TEST_F(HudDeviceInputTest, KeysOpenTheBackpackAndTheMapAndLeaveHiddenButtonsAlone) {
  PressKey("e");  // nothing in reach: the "get" button is hidden
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::ControllerPanel);
  PressKey("m");
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::SmallMapPanel);
  // The battle screen has to be open again before tab can press its backpack button.
  PanelManager::instance->OpenPanel(PanelType::ControllerPanel, false);
  Frames(1);
  PressKey("tab");
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::BackpackPanel);
}

TEST_F(HudDeviceInputTest, APressMadeOnAnotherScreenIsDropped) {
  PanelManager::instance->OpenPanel(PanelType::SmallMapPanel, false);
  Frames(1);
  Hold(NowUseWeaponType::主武器, 101);
  Key("4", true);  // on the map: the battle screen is closed
  Frames(1);
  // Released before the battle screen returns, so a slot change afterwards could come only from a
  // press remembered from the map.
  Key("4", false);
  PanelManager::instance->OpenPanel(PanelType::ControllerPanel, false);
  Frames(2);
  EXPECT_EQ(player().nowUseWeaponType, NowUseWeaponType::主武器);
}

// The offer box stands over the HUD and stops the battle: the keys behind it
// must not open the map or the backpack (coming back would drop the offer) nor
// change or fire the gun.
TEST_F(HudDeviceInputTest, KeysDoNothingWhileAnOfferCoversTheHud) {
  for (CtrlHintType offer : {CtrlHintType::CallMech, CtrlHintType::Death}) {
    hud().ctrlHintPanel->OpenPanel(offer);
    const int magazine = Magazine();
    for (const char* key : {"m", "tab", "4", "r"}) {
      PressKey(key);
      EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::ControllerPanel) << key;
      EXPECT_TRUE(hud().ctrlHintPanel->gameObject().activeSelf()) << key;
    }
    Input::SetButton("righttrigger", true);
    Frames(2);
    Input::SetButton("righttrigger", false);
    Frames(2);
    EXPECT_EQ(player().nowUseWeaponType, NowUseWeaponType::主武器);
    EXPECT_EQ(Magazine(), magazine);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Closes the box directly and not by its close button, which on the death hint leads to the
    // over panel; the battle screen stays the open one for the next pass.
    hud().ctrlHintPanel->ClosePanel();
  }
  PressKey("m");  // and once it is gone they work again
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::SmallMapPanel);
}

TEST_F(HudDeviceInputTest, KeysDoNothingWhileTheMessageBoxCoversTheHud) {
  PanelManager::instance->mainHintPanel->OpenMainHintPanel(std::string("获得无敌15秒"));
  PressKey("m");
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::ControllerPanel);
  PressKey("4");
  EXPECT_EQ(player().nowUseWeaponType, NowUseWeaponType::主武器);
  // The box is still holding the battle still after both keys.
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

}  // namespace
