#include "battle_ui/HudDeviceInput.h"

#include "battle_ui/BattlePauseBox.h"
#include "battle_ui/ControllerPanel.h"
#include "battle_ui/CtrlHintPanel.h"
#include "combat/Player.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "input/Input.h"
#include "core/MainHintPanel.h"
#include "render/Camera.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Joystick.h"
#include "ui/UiSystem.h"

namespace {

using engine::Input;
using engine::Vector2;

// The mouse is pointer 0 of the UI's events.
constexpr int kMousePointer = 0;
// Readings shorter than this give no direction of their own.
constexpr float kNoDirection = 1e-3f;

// A weapon slot's button: the parent of its picture carries it.
engine::ui::Button* SlotButton(engine::ui::Image* img) {
  engine::GameObject* holder = img ? img->gameObject().parent() : nullptr;
  return holder ? holder->GetComponent<engine::ui::Button>() : nullptr;
}

// Which key or gamepad button clicks which of the HUD's buttons.
struct Binding {
  const char* key;
  const char* padButton;  // none: the keyboard only
  engine::ui::Button* (*button)(const ControllerPanel&);
};
const Binding kBindings[] = {
    {"r", "x", [](const ControllerPanel& p) { return p.loadBulletBtn; }},
    {"e", "a", [](const ControllerPanel& p) { return p.getBtn; }},
    {"tab", "y", [](const ControllerPanel& p) { return p.backpackBtn; }},
    {"m", "back", [](const ControllerPanel& p) { return p.mapBtn; }},
    {"1", nullptr, [](const ControllerPanel& p) { return SlotButton(p.mainWeaponImg); }},
    {"2", nullptr, [](const ControllerPanel& p) { return SlotButton(p.supWeaponImg); }},
    {"3", nullptr, [](const ControllerPanel& p) { return SlotButton(p.handgunImg); }},
    {"4", nullptr, [](const ControllerPanel& p) { return SlotButton(p.knifeImg); }},
};

bool Pressed(const Binding& b) {
  const bool key = Input::TakeKeyPress(b.key);  // both taken, so neither waits for later
  const bool pad = b.padButton && Input::TakeButtonPress(b.padButton);
  return key || pad;
}

}  // namespace

void HudDeviceInput::Awake() { panel_ = gameObject().GetComponent<ControllerPanel>(); }

void HudDeviceInput::OnEnable() { DropPresses(); }

void HudDeviceInput::DropPresses() {
  for (const Binding& b : kBindings) Pressed(b);
}

// The HUD lets go of both sticks itself when it closes.
void HudDeviceInput::OnDisable() { moving_ = firing_ = false; }

void HudDeviceInput::Update() {
  if (!panel_) return;
  if (Covered()) {
    LetGo();
    return;
  }
  DriveMove();
  DriveFire();
  PressButtons();
}

// The revive or call-mech offer, the pause box and the message box cover the HUD and stop the
// battle: a finger cannot reach the HUD behind them, and neither may the keys.
bool HudDeviceInput::Covered() const {
  const MainHintPanel* box = PanelManager::instance ? PanelManager::instance->mainHintPanel : nullptr;
  const BattlePauseBox* pause = BattlePauseBox::instance;
  return (panel_->ctrlHintPanel && panel_->ctrlHintPanel->gameObject().activeSelf()) ||
         (box && box->gameObject().activeSelf()) || (pause && pause->shown());
}

void HudDeviceInput::LetGo() {
  DropPresses();
  if (moving_ && panel_->moveJoy) panel_->moveJoy->SetExternalInput({});
  if (firing_ && panel_->shotJoy) panel_->shotJoy->SetExternalInput({});
  moving_ = firing_ = false;
}

void HudDeviceInput::DriveMove() {
  Vector2 move = Input::KeyboardMove();
  if (move.SqrMagnitude() == 0 && Input::Gamepad().connected) move = Input::Gamepad().leftStick;
  const bool moving = move.SqrMagnitude() > 0;
  if (panel_->moveJoy && (moving || moving_)) panel_->moveJoy->SetExternalInput(move);
  moving_ = moving;
}

void HudDeviceInput::DriveFire() {
  const std::optional<Vector2> aim = Aim();
  if (aim && aim->Magnitude() > kNoDirection) lastAim_ = aim->Normalized();
  if (panel_->shotJoy && (aim || firing_)) panel_->shotJoy->SetExternalInput(aim ? lastAim_ : Vector2{});
  firing_ = aim.has_value();
}

// Where the devices aim while they fire: the mouse held on the world, then the
// right stick, then the right trigger (towards the last aim); none while none fires.
std::optional<Vector2> HudDeviceInput::Aim() const {
  const Player* player = panel_->currentPlayer.Get();
  const engine::Camera* camera = engine::Camera::main();
  if (const auto mouse = engine::ui::UiSystem::Get().events().FreePressPosition(kMousePointer);
      mouse && player && camera) {
    const Vector2 at = camera->View().CanvasToWorld(*mouse, engine::ui::Canvas::kReferenceSize);
    return at - player->transform().position().xy();
  }
  const engine::GamepadState& pad = Input::Gamepad();
  if (pad.connected && pad.rightStick.SqrMagnitude() > 0) return pad.rightStick;
  if (Input::GetButton("righttrigger")) return lastAim_;
  return std::nullopt;
}

void HudDeviceInput::PressButtons() {
  for (const Binding& b : kBindings) {
    if (!Pressed(b)) continue;
    engine::ui::Button* button = b.button(*panel_);
    // A hidden button (the "get" button with nothing in reach, the map in RougeZone) does nothing.
    if (button && button->isActiveAndEnabled()) button->Click();
  }
}
