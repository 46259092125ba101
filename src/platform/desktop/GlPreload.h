#pragma once
// Loads the GL driver's shared libraries on a thread of its own while SDL
// starts, for a GL renderer: Mesa's driver (with LLVM for its software
// rasterizer) takes a good part of the time a GL window needs to open, and
// SDL would load it on the main thread when it makes the window. Once loaded
// here, SDL and Mesa find the libraries in memory. Mesa puts every driver in
// one file under <libGLX_mesa's folder>/dri, so loading one of its names loads
// them all; where that folder or file is not there (another GL, another
// system) this loads nothing, and nothing else changes. Linux only.
#include <thread>

namespace engine::desktop {

class GlPreload {
 public:
  void Start();
  // Waits for the loading to end (the libraries stay loaded).
  void Wait();
  ~GlPreload() { Wait(); }

 private:
  std::thread thread_;
};

}  // namespace engine::desktop
