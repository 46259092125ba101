#include "battle_ui/CultivateDeviceInput.h"

#include <optional>

#include "battle_ui/CultivateCtrlPanel.h"
#include "combat/Player.h"
#include "core/MainHintPanel.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "input/Input.h"
#include "render/Camera.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Joystick.h"
#include "ui/UiSystem.h"

namespace {

using engine::Input;
using engine::Vector2;

constexpr int kMousePointer = 0;  // the mouse is pointer 0 of the UI's events
constexpr float kNoDirection = 1e-3f;

// What holds each skill stick, in the order of CultivateSkill 1 ... 4.
// The desktop's key bindings press "skillN" for the key bound to a skill; the
// digit is also heard, as scripts and the headless game press the keys by the
// names the controls table gives (1 ... 4), which the sword screen's sticks
// have always answered to.
struct SkillKeys {
  CultivateSkill skill;
  const char* key;
  const char* digit;
  const char* padButton;
};
constexpr SkillKeys kSkillKeys[] = {
    {CultivateSkill::手枪飞剑, "skill1", "1", nullptr},
    {CultivateSkill::霰弹飞剑, "skill2", "2", "rightshoulder"},
    {CultivateSkill::狙击飞剑, "skill3", "3", "lefttrigger"},
    {CultivateSkill::机枪飞剑, "skill4", "4", "righttrigger"},
};

void DropPresses() {
  Input::TakeKeyPress("e");
  Input::TakeButtonPress("a");
}

}  // namespace

void CultivateDeviceInput::Awake() { panel_ = gameObject().GetComponent<CultivateCtrlPanel>(); }

void CultivateDeviceInput::OnEnable() { DropPresses(); }

// The screen lets go of its sticks itself when it closes.
void CultivateDeviceInput::OnDisable() {
  moving_ = false;
  driving_ = {};
}

void CultivateDeviceInput::Update() {
  if (!panel_) return;
  if (Covered()) {
    LetGo();
    return;
  }
  DriveMove();
  DriveSkills();
  const bool key = Input::TakeKeyPress("e");
  const bool pad = Input::TakeButtonPress("a");
  if ((key || pad) && panel_->getBtn && panel_->getBtn->isActiveAndEnabled()) panel_->getBtn->Click();
}

bool CultivateDeviceInput::Covered() const {
  const MainHintPanel* box = PanelManager::instance ? PanelManager::instance->mainHintPanel : nullptr;
  return box && box->gameObject().activeSelf();
}

void CultivateDeviceInput::LetGo() {
  DropPresses();
  if (moving_ && panel_->moveJoy) panel_->moveJoy->SetExternalInput({});
  moving_ = false;
  for (size_t i = 0; i < driving_.size(); ++i) {
    engine::ui::Joystick* stick = panel_->JoyDic[kSkillKeys[i].skill];
    if (driving_[i] && stick) stick->SetExternalInput({});
    driving_[i] = false;
  }
}

void CultivateDeviceInput::DriveMove() {
  Vector2 move = Input::KeyboardMove();
  if (move.SqrMagnitude() == 0 && Input::Gamepad().connected) move = Input::Gamepad().leftStick;
  const bool moving = move.SqrMagnitude() > 0;
  if (panel_->moveJoy && (moving || moving_)) panel_->moveJoy->SetExternalInput(move);
  moving_ = moving;
  UpdateAim(move);
}

// The mouse held on the world aims at itself, then the right stick, then the
// way the dog walks; the last of these is kept for the keys and buttons.
void CultivateDeviceInput::UpdateAim(Vector2 move) {
  std::optional<Vector2> aim;
  const Player* player = panel_->currentPlayer.Get();
  const engine::Camera* camera = engine::Camera::main();
  if (const auto mouse = engine::ui::UiSystem::Get().events().FreePressPosition(kMousePointer);
      mouse && player && camera) {
    aim = camera->View().CanvasToWorld(*mouse, engine::ui::Canvas::kReferenceSize) - player->transform().position().xy();
  } else if (Input::Gamepad().connected && Input::Gamepad().rightStick.SqrMagnitude() > 0) {
    aim = Input::Gamepad().rightStick;
  } else if (move.SqrMagnitude() > 0) {
    aim = move;
  }
  if (aim && aim->Magnitude() > kNoDirection) lastAim_ = aim->Normalized();
}

bool CultivateDeviceInput::AimHeld() const {
  return engine::ui::UiSystem::Get().events().FreePressPosition(kMousePointer).has_value() ||
         (Input::Gamepad().connected && Input::Gamepad().rightStick.SqrMagnitude() > 0);
}

void CultivateDeviceInput::DriveSkills() {
  for (size_t i = 0; i < driving_.size(); ++i) {
    const SkillKeys& k = kSkillKeys[i];
    engine::ui::Joystick* stick = panel_->JoyDic[k.skill];
    if (!stick) continue;
    const bool held = Input::GetKey(k.key) || Input::GetKey(k.digit) || (k.padButton && Input::GetButton(k.padButton)) ||
                      (k.skill == CultivateSkill::手枪飞剑 && AimHeld());
    if (held) stick->SetExternalInput(lastAim_);
    else if (driving_[i]) stick->SetExternalInput({});
    driving_[i] = held;
  }
}
