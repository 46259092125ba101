/*
 * Turns a state code into one info line in the log.
 */
#include "desktop/DesktopHostBridge.h"

#include "engine/Log.h"

namespace engine::desktop {

void DesktopHostBridge::SendStateCode(int code) { Log::Info("HostBridge: state code " + std::to_string(code)); }

}  // namespace engine::desktop
