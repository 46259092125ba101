/*
 * Puts a hand-built level under the battle screen, then lets tests arm the player, advance frames
 * and convert between canvas and world points. SetUp boots the scene, and OpenOn wires a level and
 * stores it in level_. Hold, Magazine and ShotTimes reach the player through level_, so a level
 * has to be opened before they are called.
 */
#include "battle_ui/HudTest.h"

#include <cmath>
#include <string>

#include "battle_ui/LevelHintPanel.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "inventory/BackPackPanel.h"
#include "items/GunItemData.h"
#include "input/Input.h"
#include "items/ItemDicManager.h"
#include "render/Camera.h"
#include "ui/Canvas.h"

namespace {
// The children are named P0, P1 and so on. A count of 0 still returns a parent, so the level gets
// an empty set of points instead of a null pointer.
engine::Transform* Points(engine::GameObject* root, const char* name, int count) {
  engine::GameObject* parent = engine::GameObject::Create(name, root);
  for (int i = 0; i < count; ++i) engine::GameObject::Create("P" + std::to_string(i), parent);
  return &parent->transform();
}
}  // namespace

void HudTest::SetUp() {
  MainSceneTest::SetUp();
  engine::Input::Reset();  // no key or gamepad state left by the test before
  engine::HostBridge::SetCurrent(&host);
  BootWith([this] { BeforeFirstFrame(); });
}

void HudTest::TearDown() {
  MainSceneTest::TearDown();
  engine::HostBridge::SetCurrent(nullptr);
  // The time scale is global, so a pause left by one test would carry over into the next.
  engine::Time::SetTimeScale(1);
}

void HudTest::OpenOn(Level& levelRef, MapType type) {
  Level* level = &levelRef;
  engine::GameObject* root = &level->gameObject();
  level->thisMapType = type;
  level->enemyPointsParent = Points(root, "EnemyPoints", 0);
  level->boxPointsParent = Points(root, "BoxPoints", 0);
  level->originalPointsParent = Points(root, "OriginalPoints", 1);
  level->enemyInsT = &engine::GameObject::Create("EnemyInsT", root)->transform();
  level->boxInsT = &engine::GameObject::Create("BoxInsT", root)->transform();
  level->propInsT = &engine::GameObject::Create("PropInsT", root)->transform();
  level_ = level;
  Frames(1);
  level->InitLevel();
  // As the loading screen does: the match starts with every gun loaded.
  PanelManager::instance->Panel<BackPackPanel>()->ResetWeaponChangeMark(true);
  PanelManager::instance->OpenPanel(PanelType::ControllerPanel, false);
  Frames(1);
}

void HudTest::StartWithRifle() {
  StartLevel();
  PanelManager::instance->Panel<LevelHintPanel>()->CloseHintPanel();
  Hold(NowUseWeaponType::主武器, 101);
}

// The gun and its full magazine are stored before ChangeGun, so the switch finds the new gun
// already in the slot. Any other slot value stores nothing but still reaches ChangeGun.
void HudTest::Hold(NowUseWeaponType slot, int gunIndex) {
  std::shared_ptr<GunItemData> gun = ItemDicManager::instance->GetGunByIndex(gunIndex);
  switch (slot) {
    case NowUseWeaponType::主武器: gm().loadout.nowUseMainWeapon = gun; player().mainWeaponBulletNum = gun->saveBulletsNum; break;
    case NowUseWeaponType::副武器: gm().loadout.nowUseSupWeapon = gun; player().supWeaponBulletNum = gun->saveBulletsNum; break;
    case NowUseWeaponType::手枪: gm().loadout.nowUseHandGun = gun; player().handGunBulletNum = gun->saveBulletsNum; break;
    default: break;
  }
  player().ChangeGun(slot);
  player().trigger.atkTime = 0;
}

int HudTest::Magazine() const {
  switch (player().nowUseWeaponType) {
    case NowUseWeaponType::主武器: return player().mainWeaponBulletNum;
    case NowUseWeaponType::副武器: return player().supWeaponBulletNum;
    case NowUseWeaponType::手枪: return player().handGunBulletNum;
    default: return 0;
  }
}

// Compares the magazine before and after each frame and records one time per round lost: two
// rounds gone in frame 3 give two entries of 3 * kFixedFrame. A reload raises the count and adds
// no entry.
std::vector<double> HudTest::ShotTimes(double seconds) {
  std::vector<double> times;
  // Rounding keeps a quotient just below a whole number from losing a frame to truncation.
  const int frames = static_cast<int>(std::lround(seconds / engine::Time::kFixedFrame));
  for (int f = 1; f <= frames; ++f) {
    const int before = Magazine();
    Frames(1);
    for (int shot = Magazine(); shot < before; ++shot) times.push_back(f * double(engine::Time::kFixedFrame));
  }
  return times;
}

void HudTest::RunSeconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / engine::Time::kFixedFrame))); }

// The camera's position maps to the canvas centre, and orthographicSize is half the visible
// height. With a canvas 1000 high and a size of 5 the scale is 100, so a point 2 world units right
// of the camera lands 200 canvas units right of the centre.
engine::Vector2 HudTest::OnScreen(engine::Vector2 world) {
  const engine::DrawCamera view = engine::Camera::main()->View();
  const engine::Vector2 canvas = engine::ui::Canvas::kReferenceSize;
  return canvas * 0.5f + (world - view.position) * (canvas.y / (2 * view.orthographicSize));
}

engine::Vector2 HudTest::InWorld(engine::Vector2 canvas) {
  return engine::Camera::main()->View().CanvasToWorld(canvas, engine::ui::Canvas::kReferenceSize);
}
