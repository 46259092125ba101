#pragma once
// The battle HUD of every mode but CultivateZone. It turns touch into player
// actions: a move stick; a fire stick whose press and release give
// tap-to-fire, hold-to-fire and aim-then-release (the player's ShotTrigger
// keeps the cooldown and the hold); the weapon slots with their pictures,
// names and bullet counters; reload; the "get" button for things in reach;
// and the mode widgets: teammates, invincibility for an advert, the wave
// counter, the silver coins and classroom title, the kill-race score and the
// call-mech button with the power-mech countdown.
#include <array>
#include <memory>
#include <vector>

#include "battle_ui/HudFreeArea.h"
#include "combat/BattleScreen.h"
#include "core/Balance.h"
#include "core/LevelNames.h"
#include "core/PanelBase.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "items/ItemEnums.h"
#include "ui/Canvas.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Joystick;
class Text;
}  // namespace ui
}  // namespace engine
class CtrlHintPanel;
class HurtEdge;
class CutdownVedioBtn;
class GunItemData;
class Player;
class RewardBase;

class ControllerPanel : public PanelBase, public BattleScreen {
 public:
  static constexpr const char* kLayout = "ui/ControllerPanel";

  engine::ui::Button* homeBtn = nullptr;
  engine::ui::Button* mapBtn = nullptr;
  engine::ui::Button* backpackBtn = nullptr;
  engine::ui::Button* freeTeammatesBtn = nullptr;
  engine::ui::Button* mutekiModeBtn = nullptr;
  engine::ui::Button* mutekiTimeBtn = nullptr;
  engine::ui::Joystick* moveJoy = nullptr;
  engine::ui::Image* handgunImg = nullptr;
  engine::ui::Text* handgunName = nullptr;
  engine::ui::Text* handgunBulletText = nullptr;
  engine::ui::Image* knifeImg = nullptr;
  engine::ui::Text* knifeName = nullptr;
  engine::ui::Image* mainWeaponImg = nullptr;
  engine::ui::Text* mainWeaponName = nullptr;
  engine::ui::Text* mainWeaponBulletText = nullptr;
  engine::ui::Image* supWeaponImg = nullptr;
  engine::ui::Text* supWeaponName = nullptr;
  engine::ui::Text* supWeaponBulletText = nullptr;
  engine::ui::Button* getBtn = nullptr;
  engine::ui::Text* getBtnText = nullptr;
  engine::ui::Joystick* shotJoy = nullptr;
  engine::ui::Button* loadBulletBtn = nullptr;
  engine::Ref<Player> currentPlayer;
  engine::ui::Text* mapLevelText = nullptr;
  float mutekiFullTime = Balance::kMutekiAdvertTime;
  float mutekiTime = 0;
  engine::GameObject* mutekiBtnObjs = nullptr;
  engine::GameObject* mutekiShowObjs = nullptr;
  engine::ui::Text* mutekiTimeText = nullptr;
  engine::GameObject* chickenZoneObjs = nullptr;
  engine::ui::Text* chickenPlayerScore = nullptr;
  engine::ui::Text* chickenEnemyScore = nullptr;
  engine::ui::Button* addSliverCoinBtn = nullptr;
  engine::ui::Text* sliverCoinShowText = nullptr;
  engine::ui::Text* levelNameTitle = nullptr;
  CutdownVedioBtn* callMechVideoBtn = nullptr;
  CtrlHintPanel* ctrlHintPanel = nullptr;
  HurtEdge* hurtEdge = nullptr;  // built in Awake, over the widgets
  engine::GameObject* callMechCutDownObj = nullptr;
  engine::ui::Text* callMechCutDownText = nullptr;
  // The part the HUD leaves to the fight, worked out on opening; the camera keeps the dog in its middle.
  engine::Rect freeArea{{0, 0}, engine::ui::Canvas::kReferenceSize};

  ControllerPanel() : registration_(BattleScreen::Registry::Register(*this)) { thisType = PanelType::ControllerPanel; }
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Init() override;
  void OnPanelClosing() override;

  // ---- as the battle screen of every mode but CultivateZone ----
  bool ServesMode(MapType mode) const override { return mode != MapType::CultivateZone; }
  PanelType panelType() const override { return PanelType::ControllerPanel; }
  void OpenDeathHint(bool killRaceLost) override;

  // The fire stick's hold and the shot cooldown live with the player's trigger.
  bool autoShot() const;
  void SetAutoShot(bool on);
  bool shotJoyOnDrag() const;
  void SetShotJoyOnDrag(bool on);
  float atkTime() const;
  void EventTriggerDown();
  void EventTriggerUp();
  void ReSetEventTrigger() {}
  void ResetAtkTime();
  void ChangeUseWeapon() { SetAutoShot(false); }
  engine::Vector3 ReturnShotJoy() const;

  void CheckBullet(NowUseWeaponType type);
  void CloseBulletText(NowUseWeaponType type);
  void UpdateWeaponImage();
  void CheckGetBtn(const std::vector<engine::Ref<RewardBase>>& boxCheck);
  void GetBtnOpen();
  void GetBtnClose();
  void GetBtnTextUpdate();
  void GetProp();
  void ChangeUIMode(MapType mapType);
  void InitSkin();
  void MutekiOn(float buffTime, bool needShow) override;
  void MutekiOff() override;
  void LevelNumTextSwtich(bool open);
  void UpdateChickenScore(int enemy, int player);

 private:
  void Bind();
  void Wire();
  void WireWeaponSlots();
  // Each weapon slot's picture (its parent is the slot's button) and the weapon it holds.
  std::array<std::pair<engine::ui::Image*, NowUseWeaponType>, 4> WeaponSlotImages() const;
  void WireAdverts();
  // What the screen shows of the fight, pulled every frame; each part is
  // redrawn only when what it shows changed.
  void RedrawPulled();
  void HandSticksTo(Player& p);
  void RedrawWeapons(const Player& p);
  // The held weapon's slot is lit, the others dim as the layout draws them.
  void MarkHeldSlot(NowUseWeaponType held);
  void RedrawCallMech(const Player& p);
  void RedrawModeWidgets();
  void ReloadChangedWeapons();
  void LoadBullet();
  // A weapon slot's counter; null (logged) for the knife.
  engine::ui::Text* BulletText(NowUseWeaponType type) const;
  void ShowSlot(engine::ui::Image* img, engine::ui::Text* name, engine::ui::Text* counter,
                const std::shared_ptr<GunItemData>& gun, NowEquipType slot, const char* emptyName);
  void StepMuteki(float dt);
  // The current player, or the running level's before the HUD first opens.
  Player* player() const;
  static engine::Co MutekiOffSteps(engine::Ref<ControllerPanel> panel);

  // What was last drawn, to tell what changed.
  struct SlotShown {
    const GunItemData* gun = nullptr;
    int itemIndex = 0;
    int magazine = -1;
    int stock = -1;
    bool operator==(const SlotShown&) const = default;
  };
  struct Shown {
    // -1: not drawn yet, whatever the widgets show.
    SlotShown slots[3];  // main weapon, secondary weapon, handgun
    int namesHidden = -1;
    int held = -1;  // the NowUseWeaponType marked
    int hpChanges = -1;
    int reachEmptied = -1;
    int mechShown = -1;
    int mechSeconds = -1;
    int enemyScore = -1, playerScore = -1;
    int sliverCoins = -1;
    int schoolLevel = -1;
    int wave = -1;  // the wave counter's number, 0 when it is hidden
  };
  Shown shown_;
  HudFreeArea::Edges hudEdges_;
  BattleScreen::Registry::Token registration_;
};
