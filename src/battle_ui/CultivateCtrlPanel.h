#pragma once
// The battle screen of the flying-sword mode: a move stick and four skill
// sticks, one per sword skill, each aiming while held and firing on its own
// rule: 手枪飞剑 taps once or fires once a second while held; 霰弹飞剑 and
// 狙击飞剑 fire on release, then cool down; 机枪飞剑 fires 12 a second while
// held until its burst is spent, then cools down. Only one skill stick is in
// use at a time: taking another releases the first with its release effect.
// Also the "get" button, invincibility for an advert, the round counter and
// the way home (the town from a match, the main menu from the town). The skill
// records give the player's swords their damage, speed and range.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle_ui/HudFreeArea.h"
#include "combat/BattleScreen.h"
#include "core/PanelBase.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "items/ItemEnums.h"
#include "ui/Canvas.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Joystick;
class Text;
}  // namespace ui
}  // namespace engine
class GunItemData;
class Player;
class RewardBase;

class CultivateCtrlPanel : public PanelBase, public BattleScreen {
 public:
  static constexpr const char* kLayout = "ui/CultivateCtrlPanel";

  // What a designer tunes on this screen.
  struct Def {
    float SG_FullCDTime = 3;     // s: the spread is the strongest hit up close
    float RF_FullCDTime = 4;     // s: one long, hard sword; waiting is the price of its range
    float MG_FullCDTime = 6;     // s: a burst clears a crowd, so it comes back slowest
    int MGSkillMaxSwordNum = 12; // swords a burst: one second at 12 a second
    float mutekiFullTime = 15;   // s an advert buys; the message names 15
    float tapTime = 0.2f;        // s a press may last and still count as a tap
  };

  std::shared_ptr<GunItemData> HG_SkillData, MG_SkillData, RF_SkillData, SG_SkillData;
  engine::ui::Button* homeBtn = nullptr;
  engine::ui::Button* getBtn = nullptr;
  engine::ui::Text* getBtnText = nullptr;
  engine::ui::Button* mutekiModeBtn = nullptr;
  engine::ui::Button* mutekiTimeBtn = nullptr;
  engine::ui::Joystick* moveJoy = nullptr;
  engine::ui::Joystick* HG_ShotJoy = nullptr;
  engine::ui::Joystick* SG_ShotJoy = nullptr;
  engine::ui::Joystick* RF_ShotJoy = nullptr;
  engine::ui::Joystick* MG_ShotJoy = nullptr;
  engine::Ref<Player> currentPlayer;
  CultivateSkill nowDarg = CultivateSkill::无;
  float HG_AtkTime = 0;
  float SG_FullCDTime = 0, SG_CDTime = 0;
  engine::ui::Text* SG_CDText = nullptr;
  float MG_AtkTime = 0;
  float RF_FullCDTime = 0, RF_CDTime = 0;
  engine::ui::Text* RF_CDText = nullptr;
  float MG_FullCDTime = 0, MG_CDTime = 0;
  engine::ui::Text* MG_CDText = nullptr;
  int MGSkillMaxSwordNum = 0;
  int MGSkillNowSwordNum = 0;
  float HG_triggerClickTime = 0;
  float MG_triggerClickTime = 0;
  float mutekiFullTime = 0;
  float mutekiTime = 0;
  engine::GameObject* mutekiBtnObjs = nullptr;
  engine::GameObject* mutekiShowObjs = nullptr;
  engine::ui::Text* mutekiTimeText = nullptr;
  engine::ui::Text* homeBtnText = nullptr;
  engine::GameObject* roundObj = nullptr;
  engine::ui::Text* roundText = nullptr;
  std::map<CultivateSkill, engine::ui::Joystick*> JoyDic;
  // Launches of each skill this opening, for the driver and the tests.
  std::map<CultivateSkill, int> launches;
  // The part the HUD leaves to the fight, worked out on opening; the camera keeps the dog in its middle.
  engine::Rect freeArea{{0, 0}, engine::ui::Canvas::kReferenceSize};

  CultivateCtrlPanel();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Init() override;
  void OnPanelClosing() override;

  // ---- as the battle screen of the flying-sword mode ----
  bool ServesMode(MapType mode) const override { return mode == MapType::CultivateZone; }
  PanelType panelType() const override { return PanelType::CultivateCtrlPanel; }
  void OpenDeathHint(bool killRaceLost) override;
  void MutekiOn(float buffTime, bool needShow) override;
  void MutekiOff() override;
  std::shared_ptr<GunItemData> SwordRecord(CultivateSkill skill) const override;

  // ---- the skill sticks (CultivateSkills.cpp) ----
  engine::ui::Joystick* nowTouchedShotJoy() const { return NowTouchedShotJoy; }
  void SetNowTouchedShotJoy(engine::ui::Joystick* joy);
  bool HG_autoShot() const { return HG_AutoShot; }
  void SetHG_autoShot(bool on);
  bool MG_autoShot() const { return MG_AutoShot; }
  void SetMG_autoShot(bool on);
  void EventTriggerDown(int skillEnum) { EventTriggerDown(static_cast<CultivateSkill>(skillEnum)); }
  void EventTriggerUp(int skillEnum) { EventTriggerUp(static_cast<CultivateSkill>(skillEnum)); }
  void EventTriggerDown(CultivateSkill skill);
  void EventTriggerUp(CultivateSkill skill);
  void EventTriggerUp(const engine::ui::Joystick& needUp);
  static engine::Vector3 ReturnShotJoy(const engine::ui::Joystick& joy);
  void ResetAtkTime(CultivateSkill skill);
  void ChangeNowDragJoy(CultivateSkill skill);
  void SkillColdDown(CultivateSkill skill);

  // ---- the "get" button ----
  void CheckGetBtn(const std::vector<engine::Ref<RewardBase>>& boxCheck);
  void GetProp();
  void GetBtnOpen();
  void GetBtnClose();
  void GetBtnTextUpdate();

 private:
  void Bind();
  void Wire();
  void GoHome();
  void HandSticksTo(Player& p);
  void RedrawPulled();
  void RedrawRound();
  void StepMuteki(float dt);
  // Skill steps of a frame (CultivateSkills.cpp).
  void StepSkills(float dt);
  void StepHeld(bool held, float& clickTime, float atkTime, CultivateSkill skill, float dt);
  void StepCooldown(float& left, engine::ui::Text* text, float dt);
  void Fire(CultivateSkill skill);
  bool CanFire() const;
  bool CoolingDown(CultivateSkill skill) const;
  Player* player() const { return currentPlayer.Get(); }

  Def def_;
  engine::ui::Joystick* NowTouchedShotJoy = nullptr;
  bool HG_AutoShot = false;
  bool MG_AutoShot = false;
  struct Shown {
    int reachEmptied = -1;
    int round = -1, rounds = -1, left = -1;
  } shown_;
  HudFreeArea::Edges hudEdges_;
  BattleScreen::Registry::Token registration_;
};
