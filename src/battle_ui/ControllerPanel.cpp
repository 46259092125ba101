/*
 * Runs the battle screen by comparing the game's state with what was last drawn, held in shown_,
 * and touching a widget when its value differs. Awake binds the widgets, Start wires their
 * listeners once, and Init prepares each opening: it takes the level's player, hands it the
 * sticks, reloads swapped guns and forgets shown_. Update then counts down the invincibility time
 * and calls RedrawPulled. The state of the fire stick lives in the player's trigger, and the calls
 * about it here pass through to that.
 */
#include "battle_ui/ControllerPanel.h"

#include <array>
#include <cmath>
#include <string>

#include "battle_ui/CtrlHintPanel.h"
#include "battle_ui/CutdownVedioBtn.h"
#include "battle_ui/HurtEdge.h"
#include "battle_ui/ReachButton.h"
#include "combat/Chicken_Level.h"
#include "combat/Level.h"
#include "combat/Player.h"
#include "combat/RewardBase.h"
#include "core/RougeRun.h"
#include "combat/ShotAnim.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "items/GunItemData.h"
#include "items/ItemDicManager.h"
#include "core/MainHintPanel.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Joystick.h"
#include "ui/Text.h"

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

namespace {

// A slot's back as the layout draws it (#FFFFFF26), and the held one's: warm
// and stronger, so it reads at a glance over any floor.
constexpr engine::Color kSlotTint{1, 1, 1, 0x26 / 255.0f};
constexpr engine::Color kHeldSlotTint{1, 0.8f, 0.2f, 0.55f};

// A slot can hold no object at all or an object marked empty; both count as unequipped for
// pictures, names and counters.
bool IsEmptyGun(const GunItemData* gun) { return !gun || gun->IsEmpty(); }

// With no level loaded this answers DarkZone, so a caller to whom the difference matters has to
// test Level::Current() as well, as RedrawModeWidgets does for the wave number.
MapType CurrentMapType() {
  const Level* level = Level::Current();
  return level ? level->thisMapType : MapType::DarkZone;
}

void Show(GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

template <class Widget>
void Show(Widget* w, bool on) {
  if (w) w->gameObject().SetActive(on);
}

void MainHint(const char* text) {
  if (PanelManager::instance && PanelManager::instance->mainHintPanel)
    PanelManager::instance->mainHintPanel->OpenMainHintPanel(std::string(text));
}

}  // namespace

// ---- set-up ----

void ControllerPanel::Awake() {
  Bind();
  hurtEdge = HurtEdge::Build(gameObject());
}

void ControllerPanel::Bind() {
  engine::ui::Binder b(&gameObject(), kLayout);
  homeBtn = b.Get<Button>("TopLeft/homeBtn");
  mapBtn = b.Get<Button>("TopLeft/mapBtn");
  backpackBtn = b.Get<Button>("TopLeft/backpackBtn");
  freeTeammatesBtn = b.Get<Button>("TopRight/freeTeammatesBtn");
  mutekiBtnObjs = b.Get<GameObject>("TopRight/MutekiGroup/mutekiBtnObjs");
  mutekiModeBtn = b.Get<Button>("TopRight/MutekiGroup/mutekiBtnObjs/mutekiModeBtn");
  mutekiTimeBtn = b.Get<Button>("TopRight/MutekiGroup/mutekiBtnObjs/mutekiTimeBtn");
  mutekiShowObjs = b.Get<GameObject>("TopRight/MutekiGroup/mutekiShowObjs");
  mutekiTimeText = b.Get<Text>("TopRight/MutekiGroup/mutekiShowObjs/mutekiTimeText");
  // The layout supplies a plain object here and its behaviour is added in code, so a layout
  // without the object leaves callMechVideoBtn null and the users of it test for that.
  if (GameObject* callMech = b.Get<GameObject>("TopRight/callMechVideoBtn"))
    callMechVideoBtn = callMech->AddComponent<CutdownVedioBtn>();
  callMechCutDownObj = b.Get<GameObject>("TopRight/callMechCutDownObj");
  callMechCutDownText = b.Get<Text>("TopRight/callMechCutDownObj/callMechCutDownText");
  moveJoy = b.Get<engine::ui::Joystick>("moveJoy");
  shotJoy = b.Get<engine::ui::Joystick>("shotJoy");
  loadBulletBtn = b.Get<Button>("loadBulletBtn");
  getBtn = b.Get<Button>("getBtn");
  getBtnText = b.Get<Text>("getBtn/getBtnText");
  mainWeaponImg = b.Get<Image>("Weapons/MainWeaponSlot/mainWeaponImg");
  mainWeaponName = b.Get<Text>("Weapons/MainWeaponSlot/mainWeaponName");
  mainWeaponBulletText = b.Get<Text>("Weapons/MainWeaponSlot/mainWeaponBulletText");
  supWeaponImg = b.Get<Image>("Weapons/SupWeaponSlot/supWeaponImg");
  supWeaponName = b.Get<Text>("Weapons/SupWeaponSlot/supWeaponName");
  supWeaponBulletText = b.Get<Text>("Weapons/SupWeaponSlot/supWeaponBulletText");
  handgunImg = b.Get<Image>("Weapons/HandgunSlot/handgunImg");
  handgunName = b.Get<Text>("Weapons/HandgunSlot/handgunName");
  handgunBulletText = b.Get<Text>("Weapons/HandgunSlot/handgunBulletText");
  knifeImg = b.Get<Image>("Weapons/KnifeSlot/knifeImg");
  knifeName = b.Get<Text>("Weapons/KnifeSlot/knifeName");
  mapLevelText = b.Get<Text>("mapLevelText");
  chickenZoneObjs = b.Get<GameObject>("chickenZoneObjs");
  chickenPlayerScore = b.Get<Text>("chickenZoneObjs/chickenPlayerScore");
  chickenEnemyScore = b.Get<Text>("chickenZoneObjs/chickenEnemyScore");
  addSliverCoinBtn = b.Get<Button>("SliverCoinGroup/addSliverCoinBtn");
  sliverCoinShowText = b.Get<Text>("SliverCoinGroup/sliverCoinShowText");
  levelNameTitle = b.Get<Text>("levelNameTitle");
  if (GameObject* hint = b.Get<GameObject>("ctrlHintPanel")) {
    ctrlHintPanel = hint->AddComponent<CtrlHintPanel>();
    ctrlHintPanel->controllerPanel = this;
  }
  // Linked after both components exist, since the hint panel is created later in this method than
  // the button.
  if (callMechVideoBtn) callMechVideoBtn->ctrlHintPanel = ctrlHintPanel;
  GameObject* sticks[] = {moveJoy ? &moveJoy->gameObject() : nullptr, shotJoy ? &shotJoy->gameObject() : nullptr};
  hudEdges_ = {{sticks[0]}, {sticks[1]}, {b.Get<GameObject>("Weapons"), sticks[0], sticks[1]},
               {b.Get<GameObject>("TopLeft"), b.Get<GameObject>("TopRight")}};
}

// Kept out of Init, which runs on opening: AddListener adds to what is there, so wiring again
// would make one click act twice.
void ControllerPanel::Start() { Wire(); }

void ControllerPanel::Wire() {
  if (homeBtn) homeBtn->onClick.AddListener([] {
    GameManager& gm = *GameManager::instance;
    if (Level* level = Level::Current()) {
      gm.UnLoadLevel(std::string(MapNameText(level->thisMapName)));
      if (level->m_player) level->m_player->ReturnAllBullet();
    }
    // Saved after ReturnAllBullet, so that the stored stock includes the rounds that were still in
    // the magazines.
    gm.SaveData();
    PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, true);
  });
  if (mapBtn) mapBtn->onClick.AddListener([] { PanelManager::instance->OpenPanel(PanelType::SmallMapPanel, false); });
  if (backpackBtn) backpackBtn->onClick.AddListener([] {
    // The school zone opens the backpack together with the warehouse, other modes the backpack
    // alone. With no level CurrentMapType gives DarkZone, hence the backpack alone.
    const BP_PanelType mode = CurrentMapType() == MapType::SchoolZone ? BP_PanelType::背包和仓库 : BP_PanelType::仅背包;
    PanelManager::instance->OpenPanel(mode, PanelType::BackpackPanel, false);
  });
  WireAdverts();
  WireWeaponSlots();
  if (getBtn) getBtn->onClick.AddListener([this] { GetProp(); });
  if (loadBulletBtn) loadBulletBtn->onClick.AddListener([this] { LoadBullet(); });
  if (callMechVideoBtn) callMechVideoBtn->AddBtnActon([this] {
    if (ctrlHintPanel) ctrlHintPanel->TryGetCallMechReward();
  });
  if (shotJoy) {
    shotJoy->onPress.AddListener([this] { EventTriggerDown(); });
    shotJoy->onRelease.AddListener([this] { EventTriggerUp(); });
  }
}

void ControllerPanel::WireAdverts() {
  if (freeTeammatesBtn) freeTeammatesBtn->onClick.AddListener([] {
    GameManager::instance->OpenVideo([] {
      // The level is looked up when the advert ends, not when the button is pressed, because the
      // mode may have changed in between; outside RougeZone no teammate is made.
      Level* level = Level::Current();
      if (!level || level->thisMapType != MapType::RougeZone) {
        engine::Log::Error("类型错误");
        return;
      }
      level->InsTeammate();
      level->InsTeammate();
      MainHint("成功召唤2名队友");
    });
  });
  // Both buttons lead to the same reward: a successful advert adds mutekiFullTime and swaps the
  // buttons for the countdown.
  for (Button* muteki : {mutekiModeBtn, mutekiTimeBtn})
    if (muteki) muteki->onClick.AddListener([this] {
      GameManager::instance->OpenVideo([this] {
        MutekiOn(mutekiFullTime, true);
        MainHint("获得无敌15秒");
      });
    });
  if (addSliverCoinBtn) addSliverCoinBtn->onClick.AddListener([] {
    GameManager::instance->OpenVideo([] { GameManager::instance->ChangeSliverCoin(Balance::kSliverCoinAdvertReward); });
  });
}

// Pairs each slot's picture with the weapon type it stands for. The picture's parent is the slot
// itself, which carries the Button used by WireWeaponSlots and the back Image tinted by
// MarkHeldSlot, so the pictures must stay direct children of their slots in the layout.
std::array<std::pair<Image*, NowUseWeaponType>, 4> ControllerPanel::WeaponSlotImages() const {
  return {{{handgunImg, NowUseWeaponType::手枪},
           {knifeImg, NowUseWeaponType::近战武器},
           {mainWeaponImg, NowUseWeaponType::主武器},
           {supWeaponImg, NowUseWeaponType::副武器}}};
}

void ControllerPanel::WireWeaponSlots() {
  for (const auto& [img, slot] : WeaponSlotImages()) {
    GameObject* holder = img ? img->gameObject().parent() : nullptr;
    Button* button = holder ? holder->GetComponent<Button>() : nullptr;
    if (!button) continue;
    // The init-capture makes a copy of the structured binding for the listener, which outlives the
    // loop. The player is looked up at the click, so a later player is served without wiring
    // again.
    button->onClick.AddListener([this, slot = slot] {
      if (Player* p = player()) p->ChangeGun(slot);
    });
  }
}

void ControllerPanel::OnDestroy() { registration_.Reset(); }

void ControllerPanel::OnPanelClosing() {
  // What the fight did in its last frame still shows behind the next panel.
  RedrawPulled();
  // No finger may stay on a stick of a screen that is gone.
  for (engine::ui::Joystick* stick : {moveJoy, shotJoy})
    if (stick) stick->Release();
}

void ControllerPanel::OpenDeathHint(bool killRaceLost) {
  if (ctrlHintPanel) ctrlHintPanel->OpenPanel(killRaceLost ? CtrlHintType::DeathForChicken : CtrlHintType::Death);
}

// Prefers the player taken at opening and falls back to the level's present one when that
// reference is empty. The result can still be null, between levels for instance, so callers test
// it.
Player* ControllerPanel::player() const {
  if (Player* p = currentPlayer.Get()) return p;
  const Level* level = Level::Current();
  return level ? level->m_player.Get() : nullptr;
}

// ---- opening ----

void ControllerPanel::Init() {
  PanelBase::Init();
  // Measured before HandSticksTo, which passes the centre of this area to the player as its view
  // point.
  freeArea = HudFreeArea::Of(hudEdges_);
  Level* level = Level::Current();
  currentPlayer = level ? level->m_player.Get() : nullptr;
  Player* p = currentPlayer.Get();
  // Without a player nothing below can be drawn, so the opening stops here with shown_ and the
  // mode widgets as they were.
  if (!p) {
    engine::Log::Error("the battle screen opened without a player");
    return;
  }
  HandSticksTo(*p);
  CheckGetBtn(p->canActionProps);
  p->PlayerUpdate();
  // Done before the redraw, so the first counters drawn already show the new magazines. It
  // dereferences currentPlayer and relies on the check above.
  ReloadChangedWeapons();
  // Everything is drawn afresh on opening.
  shown_ = Shown{};
  // These two are counters of events, not values to draw. Taking over their present numbers keeps
  // hits and emptied reach lists from before the opening from being handled as new ones in the
  // redraw that follows.
  shown_.hpChanges = p->hpChanges;
  shown_.reachEmptied = p->reachEmptied;
  RedrawPulled();
  ChangeUIMode(level->thisMapType);
  InitSkin();
  // The trigger belongs to the player and outlives a closing of this panel, so auto fire, dragging
  // and the sniper's readiness are cleared here rather than carried over from the last time.
  SetAutoShot(false);
  SetShotJoyOnDrag(false);
  p->SetSnipeReady(false);
  if (ctrlHintPanel) ctrlHintPanel->gameObject().SetActive(false);
  const MapType mode = level->thisMapType;
  // The comparison is strict: at a ratio of 0.5 the button is set up again, at 0.3 it is left as
  // it is.
  if ((mode == MapType::DarkZone || mode == MapType::ChickenZone) && p->GetDefuseHPRatio() > 0.4f && callMechVideoBtn)
    callMechVideoBtn->Init();
}

void ControllerPanel::ReloadChangedWeapons() {
  Player& p = *currentPlayer;
  GameManager& gm = *GameManager::instance;
  // The guns put in while the backpack showed: their old rounds went back to
  // their own calibre then, so a fresh magazine comes out of the new one's.
  const WeaponChangeMarks marks = gm.loadout.weaponChangeMarks;
  if (marks.mainHasChange) p.LoadBullet(NowUseWeaponType::主武器, gm.loadout.nowUseMainWeapon, true);
  if (marks.supHasChange) p.LoadBullet(NowUseWeaponType::副武器, gm.loadout.nowUseSupWeapon, true);
  if (marks.handgunHasChange) p.LoadBullet(NowUseWeaponType::手枪, gm.loadout.nowUseHandGun, true);
  // Cleared once the reloads are done; marks left standing would reload the same guns at the next
  // opening.
  gm.loadout.weaponChangeMarks.Reset(false);
}

// ---- every frame ----

void ControllerPanel::Update() {
  StepMuteki(engine::Time::deltaTime());
  RedrawPulled();
}

// Brings the widgets up to date with the game. Init calls it for the first picture, Update for
// each frame and OnPanelClosing for the last one. Without a player the weapon, reach and call-mech
// parts are skipped, while the scores, coins and titles are still refreshed.
void ControllerPanel::RedrawPulled() {
  if (Player* p = player()) {
    HandSticksTo(*p);
    // Emptied and filled again since the last frame: the button closed and
    // opened again, with the caption of what is in reach now.
    if (shown_.reachEmptied != p->reachEmptied) {
      shown_.reachEmptied = p->reachEmptied;
      GetBtnClose();
    }
    CheckGetBtn(p->canActionProps);
    RedrawWeapons(*p);
    RedrawCallMech(*p);
  }
  RedrawModeWidgets();
}

// Repeated with each redraw because player() may return a different player than before; the sticks
// are assigned only when they differ, the view point each time.
void ControllerPanel::HandSticksTo(Player& p) {
  // The cultivate controls steer the player in their own mode.
  if (!ServesMode(CurrentMapType())) return;
  if (p.moveJoy.Get() != moveJoy) p.moveJoy = moveJoy;
  if (p.trigger.shotStick.Get() != shotJoy) p.trigger.shotStick = shotJoy;
  p.viewPoint = freeArea.center();
}

void ControllerPanel::RedrawWeapons(const Player& p) {
  const GameManager& gm = *GameManager::instance;
  constexpr NowEquipType kSlots[] = {NowEquipType::主武器, NowEquipType::副武器, NowEquipType::手枪};
  constexpr NowUseWeaponType kWeapons[] = {NowUseWeaponType::主武器, NowUseWeaponType::副武器, NowUseWeaponType::手枪};
  const int magazines[] = {p.mainWeaponBulletNum, p.supWeaponBulletNum, p.handGunBulletNum};
  bool pictures = false;
  bool counters[3] = {};
  for (size_t i = 0; i < 3; ++i) {
    const GunItemData* gun = gm.loadout.GunIn(kSlots[i]).get();
    const int stock = gm.loadout.BulletNum(gm.loadout.SlotCalibre(kSlots[i]));
    // The snapshot holds everything a slot displays. The item index is compared beside the
    // pointer, since the same object could come to describe another gun. Stock is included because
    // slots may share a calibre: if the main gun reloads 30 rounds from a stock of 90, a second
    // gun with 20 loaded keeps its magazine but must change from "20/90" to "20/60".
    const SlotShown now{gun, gun ? gun->itemIndex : 0, magazines[i], stock};
    SlotShown& was = shown_.slots[i];
    pictures = pictures || now.gun != was.gun || now.itemIndex != was.itemIndex;
    counters[i] = !(now == was);
    was = now;
  }
  // One changed picture redraws all three gun slots in a single call. It runs before the counters
  // because ShowSlot decides whether a counter is visible and CheckBullet then fills in its text.
  if (pictures) UpdateWeaponImage();
  for (size_t i = 0; i < 3; ++i)
    if (counters[i]) CheckBullet(kWeapons[i]);
  if (shown_.held != static_cast<int>(p.nowUseWeaponType)) {
    shown_.held = static_cast<int>(p.nowUseWeaponType);
    MarkHeldSlot(p.nowUseWeaponType);
  }
  if (shown_.namesHidden != static_cast<int>(gm.hideWeaponTextSwtich)) {
    shown_.namesHidden = gm.hideWeaponTextSwtich;
    for (Text* name : {handgunName, knifeName, mainWeaponName, supWeaponName}) Show(name, !gm.hideWeaponTextSwtich);
  }
}

// The call-mech button calls for attention while the dog is badly hurt, judged
// whenever its health is set.
void ControllerPanel::RedrawCallMech(const Player& p) {
  // Compares the number of health changes rather than the health, so a change that ends at the
  // same value is judged too, and frames without one cost nothing.
  if (shown_.hpChanges != p.hpChanges) {
    shown_.hpChanges = p.hpChanges;
    const MapType mode = CurrentMapType();
    const bool offered = mode == MapType::DarkZone || mode == MapType::ChickenZone || mode == MapType::RougeZone;
    if (offered && callMechVideoBtn) {
      // A ratio exactly at the threshold counts as healthy. The tests of playing let the animation
      // start or reset on crossing the threshold, not at each hit on the same side of it.
      if (p.GetDefuseHPRatio() >= Balance::kCallMechHPRatio) {
        if (callMechVideoBtn->playing) callMechVideoBtn->Init();
      } else if (!callMechVideoBtn->playing) {
        callMechVideoBtn->AnimPlay();
      }
    }
  }
  if (shown_.mechShown != static_cast<int>(p.inVideoMode)) {
    shown_.mechShown = p.inVideoMode;
    Show(callMechCutDownObj, p.inVideoMode);
  }
  // A negative number of seconds is not drawn, and the text is built again only when the whole
  // second changes.
  if (p.inVideoMode && p.MechSecondsLeft() >= 0 && shown_.mechSeconds != p.MechSecondsLeft()) {
    shown_.mechSeconds = p.MechSecondsLeft();
    if (callMechCutDownText) callMechCutDownText->text = std::to_string(shown_.mechSeconds) + "s";
  }
}

void ControllerPanel::RedrawModeWidgets() {
  const GameManager& gm = *GameManager::instance;
  // The cast gives null in any other kind of level, or with no level, and the scores are then left
  // alone.
  if (const auto* chicken = dynamic_cast<const Chicken_Level*>(Level::Current());
      chicken && (chicken->enemyScore != shown_.enemyScore || chicken->playerScore != shown_.playerScore)) {
    shown_.enemyScore = chicken->enemyScore;
    shown_.playerScore = chicken->playerScore;
    UpdateChickenScore(shown_.enemyScore, shown_.playerScore);
  }
  if (sliverCoinShowText && shown_.sliverCoins != gm.sliverCoinNum) {
    shown_.sliverCoins = gm.sliverCoinNum;
    sliverCoinShowText->text = std::to_string(shown_.sliverCoins);
  }
  if (levelNameTitle && shown_.schoolLevel != gm.schoolMapLevel()) {
    shown_.schoolLevel = gm.schoolMapLevel();
    // The stored level counts from zero, so 0 is shown as "教室1". Widening before adding 1 keeps
    // the largest int from overflowing.
    levelNameTitle->text = "教室" + std::to_string(static_cast<long long>(shown_.schoolLevel) + 1);
  }
  const bool waves = Level::Current() && CurrentMapType() == MapType::RougeZone;
  // Zero stands for no wave display, and mapLevel 0 becomes wave 1, so entering the first wave and
  // leaving the mode both show up as a change.
  const int wave = waves ? RougeRun::Get().mapLevel + 1 : 0;
  if (shown_.wave != wave) {
    shown_.wave = wave;
    LevelNumTextSwtich(waves);
  }
}


void ControllerPanel::StepMuteki(float dt) {
  Player* p = currentPlayer.Get();
  // The countdown runs only while the player is marked invincible, and holds its value otherwise.
  // Once the time has reached zero this test also keeps MutekiOff from being started again on the
  // next frame.
  if (mutekiTime <= 0 || !p || !p->muteki) return;
  mutekiTime -= dt;
  // Rounded up, so the number covers the second in progress: 14.2 left reads "15s" and 0.3 reads
  // "1s". The "0s" appears on the frame that ends it.
  if (mutekiTimeText) mutekiTimeText->text = std::to_string(static_cast<int>(std::ceil(mutekiTime))) + "s";
  if (mutekiTime <= 0) MutekiOff();
}

// ---- the fire stick ----

bool ControllerPanel::autoShot() const {
  // Without a player the trigger readers below answer false or 0, and the setters and stick events
  // do nothing.
  const Player* p = player();
  return p && p->trigger.autoShot();
}

void ControllerPanel::SetAutoShot(bool on) {
  if (Player* p = player()) p->trigger.SetAutoShot(on);
}

bool ControllerPanel::shotJoyOnDrag() const {
  const Player* p = player();
  return p && p->trigger.shotJoyOnDrag();
}

void ControllerPanel::SetShotJoyOnDrag(bool on) {
  if (Player* p = player()) p->trigger.SetShotJoyOnDrag(on);
}

float ControllerPanel::atkTime() const {
  const Player* p = player();
  return p ? p->trigger.atkTime : 0;
}

void ControllerPanel::EventTriggerDown() {
  if (Player* p = player()) p->trigger.EventTriggerDown();
}

void ControllerPanel::EventTriggerUp() {
  if (Player* p = player()) p->trigger.EventTriggerUp();
}

void ControllerPanel::ResetAtkTime() {
  if (Player* p = player()) p->trigger.ResetAtkTime();
}

// The stick's two axes become x and y with z at 0; a layout without the stick gives the zero
// vector, the same as a stick at rest.
engine::Vector3 ControllerPanel::ReturnShotJoy() const {
  return shotJoy ? engine::Vector3{shotJoy->Horizontal(), shotJoy->Vertical(), 0} : engine::Vector3{};
}

// ---- weapon slots ----

void ControllerPanel::LoadBullet() {
  Player* p = player();
  // The melee weapon has no magazine, so the reload button does nothing while it is held.
  if (!p || p->nowUseWeaponType == NowUseWeaponType::近战武器) return;
  p->LoadBullet(p->nowUseWeaponType, p->nowUseGun, false);
  if (p->nowUseWeaponType == NowUseWeaponType::手枪) {
    CheckBullet(NowUseWeaponType::手枪);
  } else {
    // Both long guns are redrawn whichever was loaded, because a calibre they share changes the
    // stock number of the other as well.
    CheckBullet(NowUseWeaponType::主武器);
    CheckBullet(NowUseWeaponType::副武器);
  }
  if (p->shotAnim) p->shotAnim->LoadBulletStart();
}

// Writes a slot's counter as magazine over stock, for example "30/90". An empty slot gets an empty
// text. With no player or no magazine the first number is 0, and with a calibre the loadout does
// not know an error is logged and the text ends after the slash.
void ControllerPanel::CheckBullet(NowUseWeaponType type) {
  const Loadout& loadout = GameManager::instance->loadout;
  const std::optional<NowEquipType> slot = Loadout::SlotOf(type);
  Text* counter = BulletText(type);
  if (!slot || !counter) return;
  if (IsEmptyGun(loadout.GunIn(*slot).get())) {
    counter->text.clear();
    return;
  }
  Player* p = player();
  const int* magazine = p ? p->MagazineOf(*slot) : nullptr;
  std::string text = std::to_string(magazine ? *magazine : 0) + "/";
  const BulletType calibre = loadout.SlotCalibre(*slot);
  if (Loadout::IsCalibre(calibre)) text += std::to_string(loadout.BulletNum(calibre));
  else engine::Log::Error("类型错误");
  counter->text = text;
}

Text* ControllerPanel::BulletText(NowUseWeaponType type) const {
  switch (type) {
    case NowUseWeaponType::手枪: return handgunBulletText;
    case NowUseWeaponType::副武器: return supWeaponBulletText;
    case NowUseWeaponType::主武器: return mainWeaponBulletText;
    // The melee type lands here too: it has no counter, so asking for one is logged and gives
    // null.
    default: engine::Log::Error("类型错误"); return nullptr;
  }
}

void ControllerPanel::CloseBulletText(NowUseWeaponType type) {
  if (Text* counter = BulletText(type)) counter->text.clear();
}

void ControllerPanel::MarkHeldSlot(NowUseWeaponType held) {
  for (const auto& [img, slot] : WeaponSlotImages()) {
    GameObject* holder = img ? img->gameObject().parent() : nullptr;
    Image* back = holder ? holder->GetComponent<Image>() : nullptr;
    // Slots that are not held are painted back to the layout's tint in the same pass, so the
    // previously held one needs no remembering.
    if (back) back->color = slot == held ? kHeldSlotTint : kSlotTint;
  }
}

void ControllerPanel::UpdateWeaponImage() {
  const GameManager& gm = *GameManager::instance;
  ShowSlot(mainWeaponImg, mainWeaponName, mainWeaponBulletText, gm.loadout.nowUseMainWeapon, NowEquipType::主武器,
           "主武器（未装备）");
  ShowSlot(supWeaponImg, supWeaponName, supWeaponBulletText, gm.loadout.nowUseSupWeapon, NowEquipType::副武器,
           "副武器（未装备）");
  ShowSlot(handgunImg, handgunName, handgunBulletText, gm.loadout.nowUseHandGun, NowEquipType::手枪, "未装备");
}

void ControllerPanel::ShowSlot(Image* img, Text* name, Text* counter, const std::shared_ptr<GunItemData>& gun,
                               NowEquipType slot, const char* emptyName) {
  // The item dictionary must exist before the first redraw, since it is dereferenced without a
  // test.
  const ItemDicManager& dic = *ItemDicManager::instance;
  const bool equipped = !IsEmptyGun(gun.get());
  // An empty slot shows the default picture for its kind in place of a gun's.
  if (img) img->sprite = engine::Resources::LoadSprite(equipped ? dic.TryToFindItemImg(gun->itemIndex, true)
                                                                 : ItemDicManager::TryToFindDefaultImg(slot));
  if (name) {
    // The handgun slot names the kind, not the model.
    if (!equipped) name->text = emptyName;
    else name->text = slot == NowEquipType::手枪 ? std::string("手枪") : dic.GetGunName(*gun, true);
  }
  Show(counter, equipped);
}

// ---- the "get" button ----

void ControllerPanel::CheckGetBtn(const std::vector<engine::Ref<RewardBase>>& boxCheck) {
  // ReachButton holds the logic of this button; the panel lends it the widgets and the current
  // player. A null player is passed on as it is, here and in the calls below.
  ReachButton::Check(getBtn, getBtnText, player(), boxCheck);
}

void ControllerPanel::GetBtnOpen() { ReachButton::Open(getBtn, getBtnText, player()); }
void ControllerPanel::GetBtnClose() { ReachButton::Close(getBtn); }
void ControllerPanel::GetBtnTextUpdate() { ReachButton::UpdateCaption(getBtnText, player()); }
void ControllerPanel::GetProp() { ReachButton::Act(player()); }

// ---- mode widgets ----

void ControllerPanel::ChangeUIMode(MapType mapType) {
  // The group to hide is two levels above the button, MutekiGroup over mutekiBtnObjs, so moving
  // the button in the layout changes what is hidden here.
  GameObject* mutekiGroup = mutekiModeBtn && mutekiModeBtn->gameObject().parent()
                                ? mutekiModeBtn->gameObject().parent()->parent()
                                : nullptr;
  GameObject* sliverGroup = addSliverCoinBtn ? addSliverCoinBtn->gameObject().parent() : nullptr;
  auto set = [&](bool teammates, bool muteki, bool map, bool school) {
    Show(freeTeammatesBtn, teammates);
    Show(mutekiGroup, muteki);
    Show(mapBtn, map);
    Show(sliverGroup, school);
    Show(levelNameTitle, school);
  };
  switch (mapType) {
    case MapType::DarkZone:
    case MapType::ChickenZone: set(false, true, true, false); break;
    case MapType::RougeZone: set(true, true, false, false); break;
    case MapType::SchoolZone: set(false, false, false, true); break;
    // An unlisted mode keeps the visibility these widgets had before; the chicken scores below are
    // still hidden for it.
    default: break;
  }
  Show(chickenZoneObjs, mapType == MapType::ChickenZone);
}

void ControllerPanel::InitSkin() {
  if (knifeImg) knifeImg->sprite = engine::Resources::LoadSprite("物品Icon/刀/M3军刀");
  if (knifeName) knifeName->text = "M3军刀";
  // Sets the text of the owner's child named "Text", and quietly skips an owner, child or
  // component that is not there.
  auto caption = [](GameObject* owner, const char* text) {
    GameObject* label = owner ? owner->FindChild("Text") : nullptr;
    if (Text* t = label ? label->GetComponent<Text>() : nullptr) t->text = text;
  };
  caption(freeTeammatesBtn ? &freeTeammatesBtn->gameObject() : nullptr, "召唤队友");
  caption(mutekiBtnObjs, "无敌模式");
}

void ControllerPanel::MutekiOn(float buffTime, bool needShow) {
  // Time is added, not replaced, so a second reward extends a running one: with 4 seconds left, 10
  // more give 14.
  mutekiTime += buffTime;
  if (Level* level = Level::Current(); level && level->m_player) level->m_player->MutekiModeSwtich(true);
  // With needShow false the effect starts without the countdown on view and the buttons stay up.
  Show(mutekiBtnObjs, !needShow);
  Show(mutekiShowObjs, needShow);
}

void ControllerPanel::MutekiOff() {
  // On the panel manager's object, so that it ends even while this panel is hidden.
  if (PanelManager* pm = PanelManager::instance) pm->StartCoroutine(MutekiOffSteps(this));
}

engine::Co ControllerPanel::MutekiOffSteps(engine::Ref<ControllerPanel> panel) {
  // The time is zeroed before the wait, so time granted while waiting is not wiped out afterwards.
  if (panel) panel->mutekiTime = 0;
  // Between levels there may be no player to switch back, so the coroutine waits for one; the line
  // after it relies on that.
  co_await engine::WaitUntil([] {
    const Level* level = Level::Current();
    return level && level->m_player;
  });
  Level::Current()->m_player->MutekiModeSwtich(false);
  // The panel is held by a Ref and tested again because it may be destroyed during the wait. The
  // player is switched back before this test, so that part does not depend on the panel.
  if (!panel) co_return;
  Show(panel->mutekiBtnObjs, true);
  Show(panel->mutekiShowObjs, false);
}

void ControllerPanel::LevelNumTextSwtich(bool open) {
  if (!mapLevelText) return;
  // Closing hides the text without changing it; opening writes it anew, with mapLevel 0 shown as
  // wave 1.
  mapLevelText->gameObject().SetActive(open);
  if (open) mapLevelText->text = "当前波次：" + std::to_string(RougeRun::Get().mapLevel + 1);
}

// The enemy's score comes first, and the parameter named player hides the method of that name in
// here.
void ControllerPanel::UpdateChickenScore(int enemy, int player) {
  if (chickenEnemyScore) chickenEnemyScore->text = std::to_string(enemy);
  if (chickenPlayerScore) chickenPlayerScore->text = std::to_string(player);
}
