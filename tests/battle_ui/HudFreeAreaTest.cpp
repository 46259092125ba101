// The battlefield clear of the HUD: the camera keeps the dog in the middle of
// the part of the battle screen that the weapon bar, the sticks and the top
// buttons leave free, in every window the canvas is fitted into, and an enemy
// standing under the HUD is in reach of the dog's aim.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle_ui/CultivateCtrlPanel.h"
#include "battle_ui/HudFreeArea.h"
#include "battle_ui/HudTest.h"
#include "combat/Cultivate_Level.h"
#include "combat/Enemy.h"
#include "input/Input.h"
#include "ui/Canvas.h"
#include "ui/Joystick.h"
#include "ui/PointerActions.h"
#include "ui/RectTransform.h"
#include "support/LevelEnemies.h"

namespace {

using engine::Rect;
using engine::Vector2;

Rect RectOf(const engine::GameObject& widget) { return engine::ui::RectTransform::Of(widget)->worldRect(); }

// The part between the widgets, worked out here from their rectangles as a
// player would see it: above everything along the bottom, below everything
// along the top, between the sticks.
struct Surround {
  std::vector<const engine::GameObject*> left, right, bottom, top;
  Rect Free() const {
    Rect r{{0, 0}, engine::ui::Canvas::kReferenceSize};
    for (const auto* w : left) r.min.x = std::max(r.min.x, RectOf(*w).max.x);
    for (const auto* w : right) r.max.x = std::min(r.max.x, RectOf(*w).min.x);
    for (const auto* w : bottom) r.min.y = std::max(r.min.y, RectOf(*w).max.y);
    for (const auto* w : top) r.max.y = std::min(r.max.y, RectOf(*w).min.y);
    return r;
  }
};

const engine::GameObject& Child(const engine::GameObject& panel, const char* path) {
  const engine::GameObject* found = panel.Find(path);
  EXPECT_NE(found, nullptr) << path;
  return *found;
}

class HudFreeAreaTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    StartWithRifle();
    player().muteki = true;  // the enemies shoot back
    Frames(5);
  }
  Surround BattleScreen() const {
    const engine::GameObject& p = hud().gameObject();
    return {{&hud().moveJoy->gameObject()},
            {&hud().shotJoy->gameObject()},
            {&Child(p, "Weapons"), &hud().moveJoy->gameObject(), &hud().shotJoy->gameObject()},
            {&Child(p, "TopLeft"), &Child(p, "TopRight")}};
  }
};

void ExpectInside(Vector2 p, const Rect& r, const std::string& what) {
  EXPECT_GT(p.x, r.min.x) << what;
  EXPECT_LT(p.x, r.max.x) << what;
  EXPECT_GT(p.y, r.min.y) << what;
  EXPECT_LT(p.y, r.max.y) << what;
}

TEST_F(HudFreeAreaTest, TheDogIsDrawnInTheMiddleOfWhatTheHudLeavesFreeAndTheWorldShowsFurtherBelowIt) {
  const Rect free = BattleScreen().Free();
  const Vector2 dog = DogOnScreen();
  EXPECT_NEAR(dog.x, free.center().x, 1);
  EXPECT_NEAR(dog.y, free.center().y, 1);
  // The weapon bar and the sticks are deeper than the top buttons: the dog stands above the screen's centre.
  EXPECT_GT(dog.y, engine::ui::Canvas::kReferenceSize.y / 2 + 50);
  const Vector2 at = player().transform().position().xy();
  EXPECT_GT(at.y - InWorld({dog.x, 0}).y, InWorld({dog.x, engine::ui::Canvas::kReferenceSize.y}).y - at.y);

  // The same while the camera pulls back for a long gun's aim.
  Hold(NowUseWeaponType::主武器, 501);
  player().SetSnipeReady(true);
  RunSeconds(1);
  EXPECT_NEAR(DogOnScreen().y, free.center().y, 1);
}

TEST_F(HudFreeAreaTest, TheDogStaysInTheFreePartAtEveryWindowShape) {
  const Rect free = BattleScreen().Free();
  const Vector2 dog = DogOnScreen();
  struct Window {
    int width, height;
  };
  // 16:9; the narrowest window there is (its bars above and below); a wide one (bars at the sides).
  for (const Window w : {Window{1280, 720}, Window{320, 900}, Window{2560, 1080}}) {
    const engine::ui::Letterbox box = engine::ui::Canvas::ScaleToWindow(w.width, w.height);
    const Vector2 pixel = box.CanvasToWindow(dog);
    const Vector2 a = box.CanvasToWindow(free.min), b = box.CanvasToWindow(free.max);  // y grows downwards
    const Rect inWindow{{a.x, b.y}, {b.x, a.y}};
    const std::string what = std::to_string(w.width) + "x" + std::to_string(w.height);
    EXPECT_TRUE(box.OnCanvas(pixel)) << what;
    ExpectInside(pixel, inWindow, what);
  }
}

TEST_F(HudFreeAreaTest, AnEnemyUnderTheWeaponBarIsHitByTheAimedFire) {
  struct Case {
    const char* how;
    float dx;  // canvas units beside the dog
    const char* slot;
  };
  const Case cases[] = {{"the fire stick", -120, "Weapons/SupWeaponSlot"},
                        {"the mouse, pressed on the world and moved onto the bar", 150, "Weapons/HandgunSlot"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const Vector2 dog = DogOnScreen();
    const Vector2 under{dog.x + c.dx, 150};
    ASSERT_TRUE(engine::ui::LandsOn(Child(hud().gameObject(), c.slot), under));
    Enemy* enemy = LevelEnemies::SpawnAt(*level_, InWorld(under));
    ASSERT_NE(enemy, nullptr);
    Frames(1);
    const Vector2 towards = (under - dog).Normalized();
    if (c.dx < 0) {
      const Vector2 stick = engine::ui::CenterOf(hud().shotJoy->gameObject());
      engine::ui::PressAt(stick);
      Frames(1);
      engine::ui::DragTo(stick + towards * 120);
    } else {
      // Pressed elsewhere on the world: only following the mouse onto the bar aims at the enemy.
      engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, dog + Vector2{300, 0}});
      Frames(1);
      engine::Input::PushPointer({engine::PointerEvent::Type::Move, 0, under});
    }
    RunSeconds(1.5);
    EXPECT_TRUE(hud().shotJoy->pressed());
    EXPECT_LT(enemy->HP(), enemy->HPmax);
    if (c.dx < 0) engine::ui::ReleaseAt(engine::ui::CenterOf(hud().shotJoy->gameObject()));
    else engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, under});
    Frames(1);
    player().mainWeaponBulletNum = 30;
  }
}

TEST_F(HudFreeAreaTest, ALayoutThatLeavesNothingFreeKeepsTheDogAtTheCentre) {
  // The sticks swapped: the left one's inner edge lies right of the right one's.
  const Rect r = HudFreeArea::Of({{&hud().shotJoy->gameObject()}, {&hud().moveJoy->gameObject()}, {}, {}});
  EXPECT_EQ(r.min, Vector2{});
  EXPECT_EQ(r.max, engine::ui::Canvas::kReferenceSize);
}

class SwordScreenFreeAreaTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    StartLevel<Cultivate_Level>(MapType::CultivateZone);
    PanelManager::instance->OpenPanel(PanelType::CultivateCtrlPanel, false);
    Frames(5);
  }
};

TEST_F(SwordScreenFreeAreaTest, TheDogStandsBetweenTheMoveStickAndTheSkillSticks) {
  const CultivateCtrlPanel& swords = *PanelManager::instance->Panel<CultivateCtrlPanel>();
  std::vector<const engine::GameObject*> skills;
  for (const auto& [skill, stick] : swords.JoyDic) skills.push_back(&stick->gameObject());
  const engine::GameObject& p = swords.gameObject();
  const Surround around{{&swords.moveJoy->gameObject()},
                        skills,
                        {&swords.moveJoy->gameObject(), &swords.JoyDic.at(CultivateSkill::手枪飞剑)->gameObject()},
                        {&Child(p, "TopLeft"), &Child(p, "TopRight")}};
  const Vector2 dog = DogOnScreen();
  EXPECT_NEAR(dog.x, around.Free().center().x, 1);
  EXPECT_NEAR(dog.y, around.Free().center().y, 1);
  for (const engine::GameObject* stick : skills) EXPECT_FALSE(RectOf(*stick).Contains(dog)) << stick->name;
}

}  // namespace
