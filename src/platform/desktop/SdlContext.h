#pragma once
// SDL with its image and font libraries, started for as long as this lives.
// Sound starts on its own (MixerAudio), so a missing audio device stops nothing.
#include <string>

namespace engine::desktop {

class SdlContext {
 public:
  // False with error set when video, events or the libraries cannot start.
  bool Start(std::string& error) { return StartLibraries(error) && StartVideo(error); }
  // Events, SDL_image and SDL_ttf: enough to read pictures and render texts.
  bool StartLibraries(std::string& error);
  // Video and gamepads: call on the thread that will run the window.
  bool StartVideo(std::string& error);
  ~SdlContext();

 private:
  bool sdl_ = false, image_ = false, ttf_ = false;
};

}  // namespace engine::desktop
