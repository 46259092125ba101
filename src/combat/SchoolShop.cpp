#include "combat/SchoolShop.h"

#include "core/PanelManager.h"

// Without a registered shop panel the panel manager logs that it is not there.
void SchoolShop::OpenShop() {
  if (PanelManager::instance) PanelManager::instance->OpenPanel(PanelType::SchoolModeShopPanel, false);
}
