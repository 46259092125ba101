/*
 * Runs the shared screen shown after a won or lost card game. Awake wires the buttons, and Init
 * refreshes the record and plays the sound passed to the constructor.
 */
#include "scratch/CardResultPanel.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "input/Input.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Text.h"

// The layout is held as a bare pointer, so its string must outlive the panel; both derived panels
// pass a static constant.
void CardResultPanel::Awake() {
  engine::ui::Binder b(&gameObject(), layout_);
  tryAgainBtn = b.Get<engine::ui::Button>("Buttons/tryAgainBtn");
  returnMenuBtn = b.Get<engine::ui::Button>("Buttons/returnMenuBtn");
  underDataText = b.Get<engine::ui::Text>("underDataText");
  if (tryAgainBtn)
    tryAgainBtn->onClick.AddListener([] { PanelManager::instance->OpenOverFade(PanelType::CardGamePanel); });
  if (returnMenuBtn)
    returnMenuBtn->onClick.AddListener([] { PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, false); });
}

void CardResultPanel::Init() {
  PanelBase::Init();
  // Read on every Init, since the record may have risen in the game just finished.
  if (underDataText && GameManager::instance)
    underDataText->text = "最高记录：" + std::to_string(GameManager::instance->historyMaxSocre()) + "币";
  PanelManager* pm = PanelManager::instance;
  if (pm && pm->thisSource && AudioManager::instance)
    AudioManager::instance->PlaySoundByType(sound_, *pm->thisSource, false);
}

void CardResultPanel::Update() {
  // Goes through the button, so the key and a tap share one path to the main menu.
  if (engine::Input::TakeKeyPress("back") && returnMenuBtn) returnMenuBtn->Click();
}
