#include "desktop/GlPreload.h"

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>

#include <climits>
#include <string>
#endif

namespace engine::desktop {

void GlPreload::Start() {
#if defined(__linux__)
  if (thread_.joinable()) return;
  thread_ = std::thread([] {
    // The handles are kept: the renderer loads the same libraries and keeps them anyway.
    dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    void* glx = dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_LOCAL);
    char folder[PATH_MAX] = {};
    if (!glx || dlinfo(glx, RTLD_DI_ORIGIN, folder) != 0) return;
    dlopen((std::string(folder) + "/dri/swrast_dri.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  });
#endif
}

void GlPreload::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace engine::desktop
