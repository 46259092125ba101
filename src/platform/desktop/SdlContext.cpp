/*
 * Starts SDL's events, image and font libraries, then video and gamepads, stopping at the first
 * failure with its reason in error.
 */
#include "desktop/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine::desktop {

bool SdlContext::StartLibraries(std::string& error) {
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    error = std::string("SDL cannot start: ") + SDL_GetError();
    return false;
  }
  // Each flag is set once its library is up, so after a partial start the destructor quits just
  // those that started.
  sdl_ = true;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    error = std::string("SDL_image cannot read PNG pictures: ") + IMG_GetError();
    return false;
  }
  image_ = true;
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf cannot start: ") + TTF_GetError();
    return false;
  }
  ttf_ = true;
  return true;
}

bool SdlContext::StartVideo(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    error = std::string("SDL cannot start: ") + SDL_GetError();
    return false;
  }
  return true;
}

// SDL goes last, and SDL_Quit also ends the subsystems StartVideo added.
SdlContext::~SdlContext() {
  if (ttf_) TTF_Quit();
  if (image_) IMG_Quit();
  if (sdl_) SDL_Quit();
}

}  // namespace engine::desktop
