/*
 * Shows the music and sound switches and passes presses to GameManager. Awake connects the
 * buttons, OpenSettingPanel shows the box and calls ShowPairs, and each switch press calls it
 * again, so the box keeps no copy of the settings.
 */
#include "menus/SettingPanel.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "ui/Binder.h"
#include "ui/Button.h"

void SettingPanel::Awake() {
  engine::ui::Binder b(&gameObject(), "ui/MainMenuPanel#SettingPanel");
  closeBtn = b.Get<engine::ui::Button>("Box/closeBtn");
  voiceOnBtn = b.Get<engine::ui::Button>("Box/voiceOnBtn");
  voiceOffBtn = b.Get<engine::ui::Button>("Box/voiceOffBtn");
  soundOnBtn = b.Get<engine::ui::Button>("Box/soundOnBtn");
  soundOffBtn = b.Get<engine::ui::Button>("Box/soundOffBtn");
  // Nothing is connected unless the binder reports success, so the lines below use the buttons
  // without checks.
  if (!b.ok()) return;
  closeBtn->onClick.AddListener([this] { CloseSettingPanel(); });
  auto setVoice = [this](bool on) {
    GameManager::instance->ChangeVoiceSwtich(on);
    // Reads the setting back from GameManager after the change instead of assuming the button's
    // value.
    ShowPairs();
  };
  auto setSound = [this](bool on) {
    GameManager::instance->ChangeSoundSwtich(on);
    ShowPairs();
  };
  voiceOnBtn->onClick.AddListener([setVoice] { setVoice(true); });
  voiceOffBtn->onClick.AddListener([setVoice] { setVoice(false); });
  soundOnBtn->onClick.AddListener([setSound] { setSound(true); });
  soundOffBtn->onClick.AddListener([setSound] { setSound(false); });
}

void SettingPanel::ShowPairs() {
  // Without a GameManager both switches count as off, and the two "on" buttons show.
  const bool music = GameManager::instance && GameManager::instance->voiceSwtich();
  const bool sound = GameManager::instance && GameManager::instance->soundSwtich();
  voiceOnBtn->gameObject().SetActive(!music);
  voiceOffBtn->gameObject().SetActive(music);
  soundOnBtn->gameObject().SetActive(!sound);
  soundOffBtn->gameObject().SetActive(sound);
}

void SettingPanel::OpenSettingPanel() {
  // Shown first: the box starts hidden, so its widgets are bound on first showing.
  gameObject().SetActive(true);
  ShowPairs();
}

void SettingPanel::CloseSettingPanel() { gameObject().SetActive(false); }
