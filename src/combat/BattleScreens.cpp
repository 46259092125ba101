/*
 * Answers from the panel manager's open panel; without a manager, battle counts as open and
 * loading as not.
 */
#include "combat/BattleScreens.h"

#include "core/PanelManager.h"

bool BattleScreens::BattlePanelOpen() {
  const PanelManager* panels = PanelManager::instance;
  return !panels || panels->nowOpenPanel == PanelType::ControllerPanel ||
         panels->nowOpenPanel == PanelType::CultivateCtrlPanel;
}

bool BattleScreens::LoadingPanelOpen() {
  return PanelManager::instance && PanelManager::instance->nowOpenPanel == PanelType::LoadingPanel;
}
