/*
 * Turns a back step into a press of a button the game already has, so a key does the same as
 * tapping that button. Each Update deals with focus loss first, then leaves the keys alone if the
 * open screen answers them itself. Otherwise it takes the press and offers it to the boxes on top
 * before the open screen's own button. PanelManager supplies both the kind of the open panel and
 * the panel objects, and nothing is kept here from one frame to the next.
 */
#include "game/BackKeys.h"

#include <algorithm>

#include "battle_ui/BattlePauseBox.h"
#include "battle_ui/ControllerPanel.h"
#include "battle_ui/CtrlHintPanel.h"
#include "battle_ui/GameClearPanel.h"
#include "battle_ui/GameOverPanel.h"
#include "battle_ui/CulGameOverPanel.h"
#include "battle_ui/LevelHintPanel.h"
#include "battle_ui/SmallMapPanel.h"
#include "core/MainHintPanel.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "input/Input.h"
#include "inventory/BackPackPanel.h"
#include "inventory/ItemShowPanel.h"
#include "menus/DarkLevelChoosePanel.h"
#include "menus/DogZoneChoosePanel.h"
#include "menus/SettingPanel.h"
#include "menus/SkinPanel.h"
#include "ui/Button.h"

namespace {

// Null counts as hidden, so the result of a failed lookup can be passed straight in. A box under a
// hidden parent counts as hidden too.
bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

// False means that nothing was clicked: there is no button, or it is inactive or disabled.
bool Press(engine::ui::Button* button) {
  if (!button || !button->isActiveAndEnabled()) return false;
  button->Click();
  return true;
}

template <class T>
T* Find() {
  return PanelManager::instance ? PanelManager::instance->Panel<T>() : nullptr;
}

// The key that opened a screen from the battle closes it again.
struct ToggleKey {
  PanelType panel;
  const char* key;
};
constexpr ToggleKey kToggleKeys[] = {{PanelType::SmallMapPanel, "m"}, {PanelType::BackpackPanel, "tab"}};

// Reads the button through a pointer to member, so the switch below can name it without looking
// the panel up itself. A panel that is not found gives null, which Press turns down.
template <class T>
engine::ui::Button* ButtonOf(engine::ui::Button* T::*member) {
  T* panel = Find<T>();
  return panel ? panel->*member : nullptr;
}

}  // namespace

bool BackKeys::BackPressed() {
  // Both taken, so that one press never counts twice.
  const bool escape = engine::Input::TakeKeyPress("escape");
  const bool back = engine::Input::TakeKeyPress("back");
  bool toggle = false;
  // The call stands left of the || so that the press is taken even when toggle is already true. M
  // and Tab are taken only while their own screen is open; at other times the press is left for
  // other readers.
  for (const ToggleKey& t : kToggleKeys)
    if (PanelManager::instance->nowOpenPanel == t.panel) toggle = engine::Input::TakeKeyPress(t.key) || toggle;
  return escape || back || toggle;
}

void BackKeys::PauseOnFocusLoss() {
  // The focus event is taken before the player's setting is asked. With the setting off it is
  // still used up, and cannot pause the battle later when the setting is turned on.
  if (!engine::Input::TakeKeyPress(engine::Input::kFocusLost) || !BattlePauseBox::PauseOnFocusLoss()) return;
  if (PanelManager::instance->nowOpenPanel != PanelType::ControllerPanel) return;
  BattlePauseBox* box = BattlePauseBox::instance;
  // Over an offer or a message the battle already stands still.
  const ControllerPanel* hud = Find<ControllerPanel>();
  const bool covered = Shown(PanelManager::instance->mainHintPanel) || (hud && Shown(hud->ctrlHintPanel));
  if (box && !box->shown() && !covered) box->Open();
}

// Screens that answer the back key themselves (the card game, the shops) keep
// it, unless the message box stands over them.
bool BackKeys::OpenPanelAnswersBack() {
  constexpr PanelType kOwnBack[] = {PanelType::AnimPanel,         PanelType::CardGamePanel,
                                    PanelType::CardGameOverPanel, PanelType::CardGameClearPanel,
                                    PanelType::MarketPanel,       PanelType::ShopPanel,
                                    PanelType::SchoolModeShopPanel};
  const PanelType open = PanelManager::instance->nowOpenPanel;
  return !Shown(PanelManager::instance->mainHintPanel) &&
         std::find(std::begin(kOwnBack), std::end(kOwnBack), open) != std::end(kOwnBack);
}

void BackKeys::Update() {
  if (!PanelManager::instance) return;
  PauseOnFocusLoss();
  // The order matters: when the open screen answers for itself, the || stops before BackPressed,
  // and the key press stays there for that screen to take.
  if (OpenPanelAnswersBack() || !BackPressed()) return;
  if (BackOnTopBox()) return;
  // A pause box on show was already handled by BackOnTopBox, so the box is opened here only while
  // it is hidden.
  if (PanelManager::instance->nowOpenPanel == PanelType::ControllerPanel) {
    if (BattlePauseBox* box = BattlePauseBox::instance) box->Open();
    return;
  }
  Press(BackButtonOfOpenPanel());
}

// Topmost first, as they are stacked on the canvas.
bool BackKeys::BackOnTopBox() {
  if (MainHintPanel* box = PanelManager::instance->mainHintPanel; Shown(box)) return Press(box->touchBtn);
  if (BattlePauseBox* pause = BattlePauseBox::instance; Shown(pause)) {
    pause->Back();
    return true;
  }
  if (ItemShowPanel* details = Find<ItemShowPanel>(); Shown(details)) return Press(details->closeBtn);
  if (SettingPanel* settings = Find<SettingPanel>(); Shown(settings)) return Press(settings->closeBtn);
  // Unlike the boxes around it, a goal hint whose button cannot be pressed does not end the
  // search; the battle's offers are tried next.
  if (LevelHintPanel* goal = Find<LevelHintPanel>(); Shown(goal) && Press(goal->closeBtn)) return true;
  const ControllerPanel* hud = Find<ControllerPanel>();
  if (hud && Shown(hud->ctrlHintPanel)) return Press(hud->ctrlHintPanel->closeBtn);
  return false;
}

engine::ui::Button* BackKeys::BackButtonOfOpenPanel() {
  switch (PanelManager::instance->nowOpenPanel) {
    case PanelType::DarkLevelChoosePanel: return ButtonOf(&DarkLevelChoosePanel::homeBtn);
    case PanelType::DogZoneChoosePanel: return ButtonOf(&DogZoneChoosePanel::returnBtn);
    case PanelType::BackpackPanel: return ButtonOf(&BackPackPanel::returnBtn);
    case PanelType::SkinPanel: return ButtonOf(&SkinPanel::returnBtn);
    case PanelType::SmallMapPanel: return ButtonOf(&SmallMapPanel::mapBtn);
    case PanelType::GameOverPanel: return ButtonOf(&GameOverPanel::backToMenuBtn);
    case PanelType::GameClearPanel: return ButtonOf(&GameClearPanel::backToMenuBtn);
    case PanelType::CulGameOverPanel: return ButtonOf(&CulGameOverPanel::backToMenuBtn);
    default: return nullptr;  // the main menu and the loading screen have no way back
  }
}
