// The skill sticks of the flying-sword screen: which press and release fire
// which skill, the attack intervals of 手枪飞剑 and 机枪飞剑, the burst budget of
// 机枪飞剑 and the cooldown badges of the three skills that have one.
#include <cmath>
#include <string>

#include "battle_ui/CultivateCtrlPanel.h"
#include "combat/Player.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "items/GunItemData.h"
#include "ui/Joystick.h"
#include "ui/Text.h"

using engine::ui::Joystick;

namespace {

// Interval left that counts as none: far below a frame, so that float steps
// of 1/60 s keep 机枪飞剑 at 12 swords a second.
constexpr float kIntervalCrumb = 1e-4f;

void ShowBadge(engine::ui::Text* text, bool on) {
  if (text && text->gameObject().parent()) text->gameObject().parent()->SetActive(on);
}

}  // namespace

void CultivateCtrlPanel::SetNowTouchedShotJoy(Joystick* joy) {
  NowTouchedShotJoy = joy;
  Player* p = player();
  if (p) p->shotJoy = joy;
  else if (joy) engine::Log::Error("未赋予玩家控制器");
}

void CultivateCtrlPanel::SetHG_autoShot(bool on) {
  if (on == HG_AutoShot) return;
  HG_AutoShot = on;
  if (on) HG_triggerClickTime = 0;
}

void CultivateCtrlPanel::SetMG_autoShot(bool on) {
  if (on == MG_AutoShot) return;
  MG_AutoShot = on;
  if (on) MG_triggerClickTime = 0;
}

engine::Vector3 CultivateCtrlPanel::ReturnShotJoy(const Joystick& joy) { return {joy.Horizontal(), joy.Vertical(), 0}; }

bool CultivateCtrlPanel::CoolingDown(CultivateSkill skill) const {
  switch (skill) {
    case CultivateSkill::霰弹飞剑: return SG_CDTime > 0;
    case CultivateSkill::狙击飞剑: return RF_CDTime > 0;
    case CultivateSkill::机枪飞剑: return MG_CDTime > 0;
    default: return false;
  }
}

// ---- press and release ----

void CultivateCtrlPanel::EventTriggerDown(CultivateSkill skill) {
  if (CoolingDown(skill)) return;
  switch (skill) {
    case CultivateSkill::手枪飞剑: SetHG_autoShot(true); break;
    case CultivateSkill::霰弹飞剑: break;
    case CultivateSkill::狙击飞剑:
      if (Player* p = player()) p->SetSnipeReady(true);
      break;
    case CultivateSkill::机枪飞剑: SetMG_autoShot(true); break;
    default: engine::Log::Error("类型错误"); return;
  }
  ChangeNowDragJoy(skill);
}

void CultivateCtrlPanel::ChangeNowDragJoy(CultivateSkill skill) {
  if (skill == CultivateSkill::无) {
    if (!NowTouchedShotJoy) return;
    NowTouchedShotJoy->ResetInput();
    SetNowTouchedShotJoy(nullptr);
    return;
  }
  const auto it = JoyDic.find(skill);
  if (it == JoyDic.end()) {
    engine::Log::Error("类型错误");
    return;
  }
  if (NowTouchedShotJoy && NowTouchedShotJoy != it->second) {
    // The stick in use lets go as a release would: its sword flies first.
    NowTouchedShotJoy->ResetInput();
    EventTriggerUp(*NowTouchedShotJoy);
  }
  SetNowTouchedShotJoy(it->second);
  nowDarg = skill;
}

void CultivateCtrlPanel::EventTriggerUp(const Joystick& needUp) {
  for (const auto& [skill, joy] : JoyDic)
    if (joy == &needUp) return EventTriggerUp(skill);
  engine::Log::Error("错误的类型");
}

void CultivateCtrlPanel::EventTriggerUp(CultivateSkill skill) {
  const auto it = JoyDic.find(skill);
  if (it == JoyDic.end() || it->second != NowTouchedShotJoy || !NowTouchedShotJoy) {
    if (it == JoyDic.end()) {
      engine::Log::Error("类型错误");
      ChangeNowDragJoy(CultivateSkill::无);
    }
    return;
  }
  switch (skill) {
    case CultivateSkill::手枪飞剑:
      SetHG_autoShot(false);
      if (HG_triggerClickTime < def_.tapTime && HG_AtkTime <= kIntervalCrumb && CanFire()) {
        Fire(skill);
        ResetAtkTime(skill);
      }
      break;
    case CultivateSkill::霰弹飞剑:
      Fire(skill);
      ResetAtkTime(skill);
      break;
    case CultivateSkill::狙击飞剑:
      Fire(skill);
      ResetAtkTime(skill);
      if (Player* p = player()) p->SetSnipeReady(false);
      break;
    default:  // 机枪飞剑: letting go always starts its cooldown
      SetMG_autoShot(false);
      if (MGSkillNowSwordNum == MGSkillMaxSwordNum) return SkillColdDown(skill);
      if (MG_triggerClickTime < def_.tapTime && MG_AtkTime <= kIntervalCrumb && CanFire()) {
        Fire(skill);
        ResetAtkTime(skill);
      }
      SkillColdDown(skill);
      break;
  }
  ChangeNowDragJoy(CultivateSkill::无);
}

// ---- intervals and cooldowns ----

void CultivateCtrlPanel::ResetAtkTime(CultivateSkill skill) {
  switch (skill) {
    case CultivateSkill::手枪飞剑: HG_AtkTime = 1.0f / static_cast<float>(HG_SkillData->shotSpeed); return;
    case CultivateSkill::霰弹飞剑:
    case CultivateSkill::狙击飞剑: SkillColdDown(skill); return;
    case CultivateSkill::机枪飞剑:
      MG_AtkTime = 1.0f / static_cast<float>(MG_SkillData->shotSpeed);
      MGSkillNowSwordNum += 1;
      if (MGSkillNowSwordNum >= MGSkillMaxSwordNum) SkillColdDown(skill);
      return;
    default: engine::Log::Error("类型异常"); return;
  }
}

void CultivateCtrlPanel::SkillColdDown(CultivateSkill skill) {
  float* left = nullptr;
  float full = 0;
  engine::ui::Text* text = nullptr;
  switch (skill) {
    case CultivateSkill::霰弹飞剑: left = &SG_CDTime, full = SG_FullCDTime, text = SG_CDText; break;
    case CultivateSkill::狙击飞剑: left = &RF_CDTime, full = RF_FullCDTime, text = RF_CDText; break;
    case CultivateSkill::机枪飞剑: left = &MG_CDTime, full = MG_FullCDTime, text = MG_CDText; break;
    default: engine::Log::Error("类型错误"); return;
  }
  *left = full;
  ShowBadge(text, true);
  // Rounded to the nearest whole second, halves to even.
  if (text) text->text = std::to_string(static_cast<int>(std::nearbyint(full)));
  if (skill != CultivateSkill::机枪飞剑) return;
  SetMG_autoShot(false);
  MGSkillNowSwordNum = 0;
  ChangeNowDragJoy(CultivateSkill::无);
}

// ---- every frame ----

void CultivateCtrlPanel::StepSkills(float dt) {
  if (HG_AtkTime > 0) HG_AtkTime -= dt;
  StepHeld(HG_AutoShot, HG_triggerClickTime, HG_AtkTime, CultivateSkill::手枪飞剑, dt);
  if (MG_AtkTime > 0) MG_AtkTime -= dt;
  StepCooldown(MG_CDTime, MG_CDText, dt);
  StepHeld(MG_AutoShot, MG_triggerClickTime, MG_AtkTime, CultivateSkill::机枪飞剑, dt);
  StepCooldown(RF_CDTime, RF_CDText, dt);
  StepCooldown(SG_CDTime, SG_CDText, dt);
}

// A held stick fires from the end of a tap on, as often as its interval lets it.
void CultivateCtrlPanel::StepHeld(bool held, float& clickTime, float atkTime, CultivateSkill skill, float dt) {
  if (!held || !CanFire()) return;
  clickTime += dt;
  if (clickTime <= def_.tapTime || atkTime > kIntervalCrumb) return;
  Fire(skill);
  ResetAtkTime(skill);
}

void CultivateCtrlPanel::StepCooldown(float& left, engine::ui::Text* text, float dt) {
  if (left <= 0) return;
  left -= dt;
  // Whole seconds rounded up; "0" as the badge goes.
  if (text) text->text = std::to_string(left > 0 ? static_cast<int>(std::ceil(left)) : 0);
  if (left <= 0) ShowBadge(text, false);
}

bool CultivateCtrlPanel::CanFire() const {
  const Player* p = player();
  return p && p->nowState == CharacterState::无;
}

void CultivateCtrlPanel::Fire(CultivateSkill skill) {
  Player* p = player();
  if (!p) return;
  p->ShotSword(skill);
  ++launches[skill];
}
