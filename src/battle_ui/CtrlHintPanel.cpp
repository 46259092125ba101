/*
 * Runs a pop-up offer that freezes game time while it is open. OpenPanel either shows an offer at
 * once or parks it in afterAdvert_ for a coroutine to pick up. Show fills the widgets and stops
 * the clock; ClosePanel hides the box and starts the clock again. The confirm button goes through
 * OpenVideo, whose callback closes the box and then gives the reward. Both button handlers choose
 * their action by thisType, which Show sets.
 */
#include "battle_ui/CtrlHintPanel.h"

#include "battle_ui/ControllerPanel.h"
#include "battle_ui/GameOverPanel.h"
#include "combat/Chicken_Level.h"
#include "combat/Level.h"
#include "combat/Player.h"
#include "core/Balance.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "host/HostBridge.h"
#include "items/ItemDicManager.h"
#include "core/MainHintPanel.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// The words of one kind of offer, plus the picture: icon is a bare name that Show appends to
// loadSpritePath.
struct HintTexts {
  const char* title;
  const char* hint;
  const char* confirm;
  const char* leftIcon;
  const char* icon;
};

// The result points to static storage, so it stays valid after the call. A value outside the enum
// gives null, which Show logs as an error.
const HintTexts* TextsOf(CtrlHintType type) {
  static constexpr HintTexts kCallMech{"医疗补给", "恢复大量血量并获得动力机甲", "立即使用", "回复", "CallMechRightIcon"};
  static constexpr HintTexts kDeath{"撤离失败\n开启逆袭模式！", "复活逆袭并获得满级套装", "立即复活", "复活",
                                    "DeathRightIcon"};
  static constexpr HintTexts kDeathForChicken{"撤离失败\n开启逆袭模式！", "清除敌人得分并获得满级套装", "立即复活",
                                              "复活", "DeathRightIcon"};
  switch (type) {
    case CtrlHintType::CallMech: return &kCallMech;
    case CtrlHintType::Death: return &kDeath;
    case CtrlHintType::DeathForChicken: return &kDeathForChicken;
  }
  return nullptr;
}

bool IsDeathOffer(CtrlHintType type) { return type == CtrlHintType::Death || type == CtrlHintType::DeathForChicken; }

// With no level running this answers DarkZone, so a Death revive confirmed at that moment still
// takes the branch that grants invincibility.
MapType CurrentMapType() {
  const Level* level = Level::Current();
  return level ? level->thisMapType : MapType::DarkZone;
}

}  // namespace

void CtrlHintPanel::Awake() { Bind(); }

void CtrlHintPanel::Bind() {
  // Both Awake and Show call Bind. Without this guard the second call would add the listeners
  // again, and one tap on confirm would ask for two adverts.
  if (bound_) return;
  bound_ = true;
  engine::ui::Binder b(&gameObject(), "ui/ControllerPanel (ctrlHintPanel)");
  closeBtn = b.Get<engine::ui::Button>("Box/closeBtn");
  confrimBtn = b.Get<engine::ui::Button>("Box/confrimBtn");
  title = b.Get<engine::ui::Text>("Box/title");
  leftIconText = b.Get<engine::ui::Text>("Box/LeftIcon/leftIconText");
  rightIcon = b.Get<engine::ui::Image>("Box/rightIcon");
  hintText = b.Get<engine::ui::Text>("Box/hintText");
  confrimBtnText = b.Get<engine::ui::Text>("Box/confrimBtn/confrimBtnText");
  if (closeBtn) closeBtn->onClick.AddListener([this] { CloseBtnEvent(); });
  if (confrimBtn)
    confrimBtn->onClick.AddListener([this] {
      // The box closes first, so time runs again before the reward is given. ClosePanel leaves
      // thisType alone, so ConfrimBtnEvent still knows which offer was taken.
      GameManager::instance->OpenVideo([this] {
        ClosePanel();
        ConfrimBtnEvent();
      });
    });
}

bool CtrlHintPanel::DeathOfferPending() const {
  // A parked offer is not in thisType yet, so afterAdvert_ has to be looked at too. The activeSelf
  // test matters because thisType keeps its value after closing: an old Death would otherwise
  // block later call-mech offers.
  return (afterAdvert_ && IsDeathOffer(*afterAdvert_)) || (gameObject().activeSelf() && IsDeathOffer(thisType));
}

void CtrlHintPanel::OpenPanel(CtrlHintType openType) {
  // A dead player closing a call-mech offer would walk on, dead in all but looks.
  if (!IsDeathOffer(openType) && DeathOfferPending()) {
    engine::Log::Info("the death offer stays: no other offer replaces it");
    return;
  }
  if (!engine::HostBridge::Current().AdvertShowing()) {
    Show(openType);
    return;
  }
  // Read before the assignment, so only the first parked offer starts a coroutine. If CallMech
  // waits and Death is then asked for, the value is replaced and the one coroutine shows Death.
  const bool waiting = afterAdvert_.has_value();
  afterAdvert_ = openType;
  // On the panel manager's object: this box is hidden until then.
  if (!waiting && PanelManager::instance) PanelManager::instance->StartCoroutine(ShowAfterAdvert(this));
}

engine::Co CtrlHintPanel::ShowAfterAdvert(engine::Ref<CtrlHintPanel> panel) {
  co_await engine::WaitUntil([] { return !engine::HostBridge::Current().AdvertShowing(); });
  // The panel may go away during the wait, so the reference is tested again before use.
  if (!panel || !panel->afterAdvert_) co_return;
  const CtrlHintType type = *panel->afterAdvert_;
  // Emptied before Show, so the next offer that meets an advert counts as the first and starts its
  // own coroutine.
  panel->afterAdvert_.reset();
  panel->Show(type);
}

void CtrlHintPanel::Show(CtrlHintType openType) {
  Bind();  // it may be asked to open before it was ever shown
  thisType = openType;
  if (const HintTexts* t = TextsOf(openType)) {
    title->text = t->title;
    hintText->text = t->hint;
    confrimBtnText->text = t->confirm;
    leftIconText->text = t->leftIcon;
    rightIcon->sprite = engine::Resources::LoadSprite(loadSpritePath + t->icon);
    rightIcon->SetNativeSize();
  } else {
    engine::Log::Error("类型错误");
  }
  gameObject().SetActive(true);
  // ClosePanel is the counterpart that sets the scale back to 1; hiding the box without it would
  // leave the time scale at 0.
  engine::Time::SetTimeScale(0);
}

void CtrlHintPanel::ClosePanel() {
  gameObject().SetActive(false);
  engine::Time::SetTimeScale(1);
}

void CtrlHintPanel::CloseBtnEvent() {
  // Closing comes before the switch so that time runs again in each case. Turning down a revive
  // leads on to the game-over panel, while turning down a call-mech just resumes the fight.
  ClosePanel();
  switch (thisType) {
    case CtrlHintType::Death:
    case CtrlHintType::DeathForChicken:
      if (PanelManager::instance) PanelManager::instance->OpenPanel(PanelType::GameOverPanel, false);
      break;
    case CtrlHintType::CallMech: break;
    default: engine::Log::Error("类型错误"); break;
  }
}

void CtrlHintPanel::ConfrimBtnEvent() {
  switch (thisType) {
    case CtrlHintType::CallMech: CallMechReward(); break;
    case CtrlHintType::Death:
      ReviveWithArmor();
      if (CurrentMapType() == MapType::DarkZone || CurrentMapType() == MapType::RougeZone) ReviveMuteki();
      break;
    case CtrlHintType::DeathForChicken:
      ReviveWithArmor();
      // Outside ChickenZone the case ends with the revive and armour alone: no score is wiped and
      // no invincibility is given.
      if (CurrentMapType() != MapType::ChickenZone) break;
      // The comeback: the enemies' points are wiped and the display shows it.
      if (auto* chicken = dynamic_cast<Chicken_Level*>(Level::Current())) chicken->ClearEnemyScore();
      ReviveMuteki();
      break;
    default: engine::Log::Error("类型错误"); break;
  }
}

// The armour goes into the loadout before Revive and SaveData, so both run with it in place.
// Without a player the armour is still set and saved; only Revive and PlayerUpdate are skipped.
void CtrlHintPanel::ReviveWithArmor() {
  GameManager& gm = *GameManager::instance;
  gm.loadout.nowUseBodyArmor = ItemDicManager::instance->GetArmorByIndex(Balance::kReviveArmorIndex);
  Player* player = controllerPanel ? controllerPanel->currentPlayer.Get() : nullptr;
  if (player) player->Revive();
  gm.SaveData(Level::LoadedRoundsNow());
  if (player) player->PlayerUpdate();
}

void CtrlHintPanel::ReviveMuteki() {
  // The length of the invincibility is a field of GameOverPanel, so it is looked up there; if that
  // panel can't be found, 0 is passed.
  const GameOverPanel* over = PanelManager::instance ? PanelManager::instance->Panel<GameOverPanel>() : nullptr;
  if (controllerPanel) controllerPanel->MutekiOn(over ? over->reviveMutekiTime : 0, false);
}

void CtrlHintPanel::CallMechReward() {
  if (Level* level = Level::Current(); level && level->m_player) level->m_player->EnterVideoMode();
  if (PanelManager::instance && PanelManager::instance->mainHintPanel)
    PanelManager::instance->mainHintPanel->OpenMainHintPanel(std::string("恢复100%血量，获得机甲！"));
}

// Goes straight to the advert without opening the box, so thisType plays no part and time is not
// stopped here.
void CtrlHintPanel::TryGetCallMechReward() {
  if (DeathOfferPending()) return;  // the revive is the only way back from death
  GameManager::instance->OpenVideo([this] { CallMechReward(); });
}
