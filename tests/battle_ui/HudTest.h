#pragma once
// The booted main scene with a level built by hand (no enemies, so nothing
// shoots back), its player made, and the battle screen opened on it, as the
// loading screen leaves it. Adverts answer as the test queues them.
#include "battle_ui/ControllerPanel.h"
#include "combat/Dark_Level.h"
#include "combat/Player.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "host/HeadlessHostBridge.h"
#include "support/MainSceneTest.h"

class HudTest : public MainSceneTest {
 protected:
  void SetUp() override;
  // What a fixture adds to the main scene before its first frame.
  virtual void BeforeFirstFrame() {}
  void OpenOn(Level& level, MapType type);
  void TearDown() override;

  // Builds a level of that mode, makes its player and opens the HUD.
  template <class L = Dark_Level>
  L* StartLevel(MapType type = MapType::DarkZone) {
    L* level = engine::GameObject::Create("TestLevel")->AddComponent<L>();
    OpenOn(*level, type);
    return level;
  }
  // A DarkZone level with the goal hint closed (it covers the middle at first)
  // and the starting rifle held: the fight as the player takes it up.
  void StartWithRifle();
  // The catalogue gun in a slot of the game state, held, with a full magazine.
  void Hold(NowUseWeaponType slot, int gunIndex);
  // That many seconds of frames; the times (from now) at which the held
  // slot's magazine went down.
  std::vector<double> ShotTimes(double seconds);
  int Magazine() const;
  // Frames for that many seconds (of game time while the game runs).
  void RunSeconds(double seconds);
  // The canvas point at which the drawing camera shows a world point, and the world point it shows at a canvas point.
  static engine::Vector2 OnScreen(engine::Vector2 world);
  static engine::Vector2 InWorld(engine::Vector2 canvas);
  // Where the dog is drawn on the canvas.
  engine::Vector2 DogOnScreen() const { return OnScreen(player().transform().position().xy()); }

  ControllerPanel& hud() const { return *PanelManager::instance->Panel<ControllerPanel>(); }
  Player& player() const { return *level_->m_player; }
  GameManager& gm() const { return *GameManager::instance; }

  engine::HeadlessHostBridge host;
  Level* level_ = nullptr;
};

