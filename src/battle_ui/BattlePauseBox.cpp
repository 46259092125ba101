/*
 * Runs a box of three pages, menu, settings and confirmation, and stops game time while it is
 * open. Awake finds the widgets and wires the clicks; from then on ShowPage decides which page is
 * visible. Open and Close pair the box's visibility with the time scale, so hiding the object by
 * other means would leave time stopped. The switch captions are not kept here but read again from
 * GameManager and PlayerPrefs after a change.
 */
#include "battle_ui/BattlePauseBox.h"

#include "battle_ui/ControllerPanel.h"
#include "battle_ui/ResultButtons.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "prefs/PlayerPrefs.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Text.h"

using ResultButtons::OnClick;

BattlePauseBox* BattlePauseBox::instance = nullptr;

BattlePauseBox::~BattlePauseBox() {
  // A newer box may have taken the pointer before this one is destroyed, so it is cleared just
  // when it still names this box.
  if (instance == this) instance = nullptr;
}

void BattlePauseBox::Awake() {
  using engine::ui::Button;
  engine::ui::Binder b(&gameObject(), kLayout);
  menu_ = b.Get<engine::GameObject>("Box/Menu");
  settings_ = b.Get<engine::GameObject>("Box/Settings");
  confirm_ = b.Get<engine::GameObject>("Box/Confirm");
  resumeBtn = b.Get<Button>("Box/Menu/resumeBtn");
  settingBtn = b.Get<Button>("Box/Menu/settingBtn");
  homeBtn = b.Get<Button>("Box/Menu/homeBtn");
  voiceBtn = b.Get<Button>("Box/Settings/voiceBtn");
  soundBtn = b.Get<Button>("Box/Settings/soundBtn");
  focusBtn = b.Get<Button>("Box/Settings/focusBtn");
  focusText_ = b.Get<engine::ui::Text>("Box/Settings/focusBtn/Text");
  settingBackBtn = b.Get<Button>("Box/Settings/settingBackBtn");
  voiceText_ = b.Get<engine::ui::Text>("Box/Settings/voiceBtn/Text");
  soundText_ = b.Get<engine::ui::Text>("Box/Settings/soundBtn/Text");
  yesBtn = b.Get<Button>("Box/Confirm/yesBtn");
  noBtn = b.Get<Button>("Box/Confirm/noBtn");
  OnClick(resumeBtn, [this] { Close(); });
  OnClick(settingBtn, [this] { ShowPage(settings_); });
  OnClick(homeBtn, [this] { ShowPage(confirm_); });
  OnClick(settingBackBtn, [this] { ShowPage(menu_); });
  OnClick(noBtn, [this] { ShowPage(menu_); });
  OnClick(yesBtn, [this] { GoHome(); });
  OnClick(voiceBtn, [this] {
    GameManager::instance->ChangeVoiceSwtich(!GameManager::instance->voiceSwtich());
    RedrawSwitches();
  });
  OnClick(focusBtn, [this] {
    // With nothing stored PauseOnFocusLoss reads 1, so the first click stores 0 and the next one
    // 1.
    engine::PlayerPrefs::SetInt(kFocusPauseKey, PauseOnFocusLoss() ? 0 : 1);
    RedrawSwitches();
  });
  OnClick(soundBtn, [this] {
    GameManager::instance->ChangeSoundSwtich(!GameManager::instance->soundSwtich());
    RedrawSwitches();
  });
}

bool BattlePauseBox::PauseOnFocusLoss() { return engine::PlayerPrefs::GetInt(kFocusPauseKey, 1) != 0; }

bool BattlePauseBox::shown() const { return gameObject().activeSelf(); }

void BattlePauseBox::Open() {
  // Activation comes first because the first one runs Awake, which fills menu_; ShowPage before it
  // would get a null page.
  gameObject().SetActive(true);
  ShowPage(menu_);
  engine::Time::SetTimeScale(0);
}

void BattlePauseBox::Close() {
  gameObject().SetActive(false);
  engine::Time::SetTimeScale(1);
}

void BattlePauseBox::Back() {
  // A layout without a menu page counts as being on the menu, so Back still closes the box.
  if (menu_ && !menu_->activeSelf()) ShowPage(menu_);
  else Close();
}

void BattlePauseBox::ShowPage(engine::GameObject* page) {
  for (engine::GameObject* p : {menu_, settings_, confirm_})
    if (p) p->SetActive(p == page);
  if (page == settings_) RedrawSwitches();
}

void BattlePauseBox::RedrawSwitches() {
  const GameManager* gm = GameManager::instance;
  if (voiceText_) voiceText_->text = gm && gm->voiceSwtich() ? "音乐：开" : "音乐：关";
  if (soundText_) soundText_->text = gm && gm->soundSwtich() ? "音效：开" : "音效：关";
  if (focusText_) focusText_->text = PauseOnFocusLoss() ? "切出窗口时暂停：开" : "切出窗口时暂停：关";
}

// As the battle screen's own home button: the rounds in the guns go back to
// the stock, the game is saved and the level unloaded.
void BattlePauseBox::GoHome() {
  // Close sets the time scale to 1 before the home handler unloads the level and opens the main
  // menu.
  Close();
  const ControllerPanel* hud = PanelManager::instance ? PanelManager::instance->Panel<ControllerPanel>() : nullptr;
  if (hud && hud->homeBtn) hud->homeBtn->Click();
}
