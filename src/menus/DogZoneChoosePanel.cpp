/*
 * Connects the zone chooser's three buttons when the panel wakes: back to the main menu, straight
 * into the ChickenZone level, or on to the level selection.
 */
#include "menus/DogZoneChoosePanel.h"

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "ui/Binder.h"
#include "ui/Button.h"

void DogZoneChoosePanel::Awake() {
  engine::ui::Binder b(&gameObject(), kLayout);
  returnBtn = b.Get<engine::ui::Button>("returnBtn");
  chickenZoneEnterBtn = b.Get<engine::ui::Button>("Zones/chickenZoneEnterBtn");
  darkZoneEnterBtn = b.Get<engine::ui::Button>("Zones/darkZoneEnterBtn");
  // Each button is checked on its own, so a missing one leaves the others working.
  if (returnBtn) returnBtn->onClick.AddListener([] { PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, true); });
  if (chickenZoneEnterBtn) chickenZoneEnterBtn->onClick.AddListener([] {
    GameManager::instance->InsLevel(MapName::ChickenZone, MapType::ChickenZone);
  });
  if (darkZoneEnterBtn) darkZoneEnterBtn->onClick.AddListener([] {
    PanelManager::instance->OpenPanel(PanelType::DarkLevelChoosePanel, false);
  });
}
