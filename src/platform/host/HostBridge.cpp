#include "host/HostBridge.h"

#include "host/HeadlessHostBridge.h"

namespace engine {
namespace {

HostBridge* g_current = nullptr;

}  // namespace

HostBridge& HostBridge::Current() {
  static HeadlessHostBridge builtIn;
  return g_current ? *g_current : builtIn;
}

void HostBridge::SetCurrent(HostBridge* bridge) { g_current = bridge; }

}  // namespace engine
