/*
 * Sets up and steps the HUD of the sword mode. Awake binds the widgets, Start wires the listeners,
 * Init resets the state on opening and OnPanelClosing lets go of the sticks. Each Update steps the
 * skills and the invincibility clock, then RedrawPulled reads the player and the level and
 * refreshes the widgets. Init takes currentPlayer from the running level, and the per-frame work
 * on the player is skipped while it is null.
 */
#include "battle_ui/CultivateCtrlPanel.h"

#include <cmath>
#include <string>

#include "battle_ui/LevelExit.h"
#include "battle_ui/ReachButton.h"
#include "combat/Cultivate_Level.h"
#include "combat/Player.h"
#include "combat/RewardBase.h"
#include "core/GameManager.h"
#include "core/MainHintPanel.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "items/GunItemData.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Joystick.h"
#include "ui/Text.h"

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Joystick;
using engine::ui::Text;

namespace {

// Accepts null, so a widget that was not bound is passed over.
void Show(GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

}  // namespace

// Registers on construction, not on opening, so the screen is in the BattleScreen registry before
// its first Init.
CultivateCtrlPanel::CultivateCtrlPanel() : registration_(BattleScreen::Registry::Register(*this)) {
  thisType = PanelType::CultivateCtrlPanel;
  HG_SkillData = std::make_shared<GunItemData>(CultivateSkill::手枪飞剑, 2, 1, 60);
  SG_SkillData = std::make_shared<GunItemData>(CultivateSkill::霰弹飞剑, 2, 1, 60);
  RF_SkillData = std::make_shared<GunItemData>(CultivateSkill::狙击飞剑, 13, 1, 125);
  MG_SkillData = std::make_shared<GunItemData>(CultivateSkill::机枪飞剑, 2, 12, 100);
  // The public fields are working copies of def_; changing one later leaves def_ as it was.
  SG_FullCDTime = def_.SG_FullCDTime;
  RF_FullCDTime = def_.RF_FullCDTime;
  MG_FullCDTime = def_.MG_FullCDTime;
  MGSkillMaxSwordNum = def_.MGSkillMaxSwordNum;
  mutekiFullTime = def_.mutekiFullTime;
}

// ---- set-up ----

void CultivateCtrlPanel::Awake() { Bind(); }

void CultivateCtrlPanel::Bind() {
  engine::ui::Binder b(&gameObject(), kLayout);
  homeBtn = b.Get<Button>("TopLeft/homeBtn");
  homeBtnText = b.Get<Text>("TopLeft/homeBtn/Label");
  roundObj = b.Get<GameObject>("roundObj");
  roundText = b.Get<Text>("roundObj/roundText");
  mutekiBtnObjs = b.Get<GameObject>("TopRight/MutekiGroup/mutekiBtnObjs");
  mutekiModeBtn = b.Get<Button>("TopRight/MutekiGroup/mutekiBtnObjs/mutekiModeBtn");
  mutekiTimeBtn = b.Get<Button>("TopRight/MutekiGroup/mutekiBtnObjs/mutekiTimeBtn");
  mutekiShowObjs = b.Get<GameObject>("TopRight/MutekiGroup/mutekiShowObjs");
  mutekiTimeText = b.Get<Text>("TopRight/MutekiGroup/mutekiShowObjs/mutekiTimeText");
  moveJoy = b.Get<Joystick>("moveJoy");
  HG_ShotJoy = b.Get<Joystick>("HG_ShotJoy");
  SG_ShotJoy = b.Get<Joystick>("SG_ShotJoy");
  RF_ShotJoy = b.Get<Joystick>("RF_ShotJoy");
  MG_ShotJoy = b.Get<Joystick>("MG_ShotJoy");
  SG_CDText = b.Get<Text>("SG_ShotJoy/CDBadge/CDText");
  RF_CDText = b.Get<Text>("RF_ShotJoy/CDBadge/CDText");
  MG_CDText = b.Get<Text>("MG_ShotJoy/CDBadge/CDText");
  getBtn = b.Get<Button>("getBtn");
  getBtnText = b.Get<Text>("getBtn/getBtnText");
  // Wire walks this map to add the press and release listeners, so a stick left out here would not
  // react. A stick that failed to bind stays in as null, which Wire skips.
  JoyDic = {{CultivateSkill::手枪飞剑, HG_ShotJoy},
            {CultivateSkill::霰弹飞剑, SG_ShotJoy},
            {CultivateSkill::狙击飞剑, RF_ShotJoy},
            {CultivateSkill::机枪飞剑, MG_ShotJoy}};
  // The skill sticks stand in a cluster along the right; the move stick and the
  // sword stick are what sits along the bottom.
  auto object = [](Joystick* stick) -> const GameObject* { return stick ? &stick->gameObject() : nullptr; };
  // Only the objects are gathered here; Init turns them into freeArea. The move stick and the
  // sword stick appear in two lists because each takes room at a side and at the bottom.
  hudEdges_ = {{object(moveJoy)},
               {object(HG_ShotJoy), object(SG_ShotJoy), object(RF_ShotJoy), object(MG_ShotJoy)},
               {object(moveJoy), object(HG_ShotJoy)},
               {b.Get<GameObject>("TopLeft"), b.Get<GameObject>("TopRight")}};
}

void CultivateCtrlPanel::Start() { Wire(); }

void CultivateCtrlPanel::Wire() {
  if (homeBtn) homeBtn->onClick.AddListener([this] { GoHome(); });
  if (getBtn) getBtn->onClick.AddListener([this] { GetProp(); });
  for (Button* muteki : {mutekiModeBtn, mutekiTimeBtn})
    if (muteki) muteki->onClick.AddListener([this] {
      // The advert may outlast the screen, so the callback keeps a Ref and gives up if the screen
      // has gone.
      GameManager::instance->OpenVideo([self = engine::Ref<CultivateCtrlPanel>(this)] {
        if (!self) return;
        self->MutekiOn(self->mutekiFullTime, true);
        if (PanelManager::instance && PanelManager::instance->mainHintPanel)
          PanelManager::instance->mainHintPanel->OpenMainHintPanel(std::string("获得无敌15秒"));
      });
    });
  for (const auto& [skill, joy] : JoyDic) {
    if (!joy) continue;
    // The init-capture copies the skill, so each listener keeps its own value after the loop has
    // moved on.
    joy->onPress.AddListener([this, skill = skill] { EventTriggerDown(skill); });
    joy->onRelease.AddListener([this, skill = skill] { EventTriggerUp(skill); });
  }
}

// Gives up the registry entry as soon as the component is destroyed, without waiting for the C++
// destructor.
void CultivateCtrlPanel::OnDestroy() { registration_.Reset(); }

void CultivateCtrlPanel::OnPanelClosing() {
  // No skill stays held, and no finger on a stick of a screen that is gone.
  ChangeNowDragJoy(CultivateSkill::无);
  SetHG_autoShot(false);
  SetMG_autoShot(false);
  for (Joystick* stick : {moveJoy, HG_ShotJoy, SG_ShotJoy, RF_ShotJoy, MG_ShotJoy})
    if (stick) stick->Release();
}

// From a match home to the town; from the town to the main menu.
void CultivateCtrlPanel::GoHome() {
  const Level* level = Level::Current();
  // Worked out before UnloadLevel, since it depends on the level. No level at all counts as the
  // town, so the button then leads to the main menu.
  const bool inTown = !level || level->thisMapName == MapName::CultivateMainMap;
  LevelExit::UnloadLevel();
  LevelExit::Save();
  if (inTown) PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, true);
  else GameManager::instance->InsLevel(CultivateMapName::CultivateMainMap, true);
}

// The kill-race flag is ignored, as this screen has the same defeat panel for either value.
void CultivateCtrlPanel::OpenDeathHint(bool) {
  if (PanelManager::instance) PanelManager::instance->OpenPanel(PanelType::CulGameOverPanel, false);
}

// Hands out the shared record itself, not a copy, so a change to it is seen by whoever holds it. A
// value without a sword, such as 无, gives null.
std::shared_ptr<GunItemData> CultivateCtrlPanel::SwordRecord(CultivateSkill skill) const {
  switch (skill) {
    case CultivateSkill::手枪飞剑: return HG_SkillData;
    case CultivateSkill::霰弹飞剑: return SG_SkillData;
    case CultivateSkill::狙击飞剑: return RF_SkillData;
    case CultivateSkill::机枪飞剑: return MG_SkillData;
    default: return nullptr;
  }
}

// ---- opening ----

void CultivateCtrlPanel::Init() {
  PanelBase::Init();
  // Comes before HandSticksTo, which uses the centre of this area as the player's viewPoint.
  freeArea = HudFreeArea::Of(hudEdges_);
  const Level* level = Level::Current();
  currentPlayer = level ? level->m_player.Get() : nullptr;
  Player* p = player();
  // Past this check level is non-null too, because the player was taken from it; the caption of
  // the home button relies on that.
  if (!p) {
    engine::Log::Error("未赋予玩家控制器");
    return;
  }
  HandSticksTo(*p);
  // A fresh Shown holds -1 everywhere, so RedrawRound draws even when its numbers are 0, 0 and 0.
  // reachEmptied is then set to the player's present value, since the button is closed just below
  // and only a later change should close it again.
  shown_ = Shown{};
  shown_.reachEmptied = p->reachEmptied;
  GetBtnClose();
  CheckGetBtn(p->canActionProps);
  SetHG_autoShot(false);
  SetMG_autoShot(false);
  p->SetSnipeReady(false);
  // Cooldowns and the burst count start from zero on each opening, so nothing carries over from
  // the previous one.
  SG_CDTime = RF_CDTime = MG_CDTime = 0;
  MGSkillNowSwordNum = 0;
  // The number sits inside a badge, so its parent is hidden; hiding the text alone would leave an
  // empty badge on the stick.
  for (Text* cd : {SG_CDText, RF_CDText, MG_CDText})
    if (cd && cd->gameObject().parent()) cd->gameObject().parent()->SetActive(false);
  launches.clear();
  MutekiOff();
  if (homeBtnText) homeBtnText->text = level->thisMapName == MapName::CultivateMainMap ? "主页" : "回城";
  RedrawPulled();
}

// Runs on opening and again each frame, because NowTouchedShotJoy changes as the user takes
// another skill stick. The comparisons keep the references from being rewritten when nothing
// changed.
void CultivateCtrlPanel::HandSticksTo(Player& p) {
  if (p.moveJoy.Get() != moveJoy) p.moveJoy = moveJoy;
  if (p.shotJoy.Get() != NowTouchedShotJoy) p.shotJoy = NowTouchedShotJoy;
  // The gun trigger has no stick here: swords fire by the skill rules.
  if (p.trigger.shotStick) p.trigger.shotStick = nullptr;
  p.viewPoint = freeArea.center();
}

// ---- every frame ----

void CultivateCtrlPanel::Update() {
  // The redraw comes last so that it picks up what the two steps have just changed, such as the
  // stick in use.
  const float dt = engine::Time::deltaTime();
  StepSkills(dt);
  StepMuteki(dt);
  RedrawPulled();
}

void CultivateCtrlPanel::RedrawPulled() {
  if (Player* p = player()) {
    HandSticksTo(*p);
    // reachEmptied is only compared for a change, not read as an amount. Closing comes before
    // CheckGetBtn, so props still in reach are considered afresh in the same frame.
    if (shown_.reachEmptied != p->reachEmptied) {
      shown_.reachEmptied = p->reachEmptied;
      GetBtnClose();
    }
    CheckGetBtn(p->canActionProps);
  }
  RedrawRound();
}

// "第2/3轮 剩余5" over a match; nothing in the town.
void CultivateCtrlPanel::RedrawRound() {
  // Without a Cultivate_Level the cast gives null and the numbers become 0; a round total of 0 is
  // what hides roundObj.
  const auto* level = dynamic_cast<const Cultivate_Level*>(Level::Current());
  const int rounds = level ? level->roundNum : 0;
  const int round = level ? level->nowRound : 0;
  const int left = level ? level->residueEnemy : 0;
  // One difference is enough to redraw: in round 2 of 3, going from 5 enemies left to 4 gets past
  // this test. Otherwise the text is not rebuilt each frame.
  if (shown_.round == round && shown_.rounds == rounds && shown_.left == left) return;
  shown_.round = round;
  shown_.rounds = rounds;
  shown_.left = left;
  Show(roundObj, rounds > 0);
  if (roundText && rounds > 0)
    roundText->text = "第" + std::to_string(round) + "/" + std::to_string(rounds) + "轮  剩余" + std::to_string(left);
}

// ---- invincibility ----

void CultivateCtrlPanel::StepMuteki(float dt) {
  Player* p = player();
  // The clock runs only while the player's muteki flag is on; if the flag is off, the remaining
  // time stands still.
  if (mutekiTime <= 0 || !p || !p->muteki) return;
  mutekiTime -= dt;
  // Rounding up means 14.2 shows as 15s and 0.3 as 1s, so the display does not read 0 while time
  // remains.
  if (mutekiTimeText) mutekiTimeText->text = std::to_string(static_cast<int>(std::ceil(mutekiTime))) + "s";
  if (mutekiTime <= 0) MutekiOff();
}

void CultivateCtrlPanel::MutekiOn(float buffTime, bool needShow) {
  // Adds to what is left instead of replacing it: with 4 seconds remaining, a grant of 15 gives
  // 19.
  mutekiTime += buffTime;
  if (Level* level = Level::Current(); level && level->m_player) level->m_player->MutekiModeSwtich(true);
  if (mutekiTimeText) mutekiTimeText->text = std::to_string(static_cast<int>(std::ceil(mutekiTime))) + "s";
  // The two groups swap places: with needShow the timer replaces the advert buttons; without it
  // the buttons stay and the time runs unseen.
  Show(mutekiBtnObjs, !needShow);
  Show(mutekiShowObjs, needShow);
}

// Ends the effect when the clock runs out and also clears it on opening, so a grant has to come
// after Init to last.
void CultivateCtrlPanel::MutekiOff() {
  mutekiTime = 0;
  if (Level* level = Level::Current(); level && level->m_player) level->m_player->MutekiModeSwtich(false);
  Show(mutekiBtnObjs, true);
  Show(mutekiShowObjs, false);
}

// ---- the "get" button ----

void CultivateCtrlPanel::CheckGetBtn(const std::vector<engine::Ref<RewardBase>>& boxCheck) {
  // ReachButton holds the rules for the button; this method and the ones below only pass it this
  // screen's widgets and player.
  ReachButton::Check(getBtn, getBtnText, player(), boxCheck);
}

void CultivateCtrlPanel::GetBtnOpen() { ReachButton::Open(getBtn, getBtnText, player()); }
void CultivateCtrlPanel::GetBtnClose() { ReachButton::Close(getBtn); }
void CultivateCtrlPanel::GetBtnTextUpdate() { ReachButton::UpdateCaption(getBtnText, player()); }
void CultivateCtrlPanel::GetProp() { ReachButton::Act(player()); }
