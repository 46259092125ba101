/*
 * Gets the per-user folder from SDL and makes folders on disk, parents included, with an empty
 * string or false as the sign of failure.
 */
#include "runtime/DataFolder.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace engine {

std::string DataFolder::Default() {
  char* path = SDL_GetPrefPath("pawstrike", "pawstrike");
  if (!path) return {};
  std::string result(path);
  SDL_free(path);
  // SDL ends the path with a separator; it is dropped here.
  if (!result.empty() && result.back() == '/') result.pop_back();
  return result;
}

bool DataFolder::Ensure(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    Log::Error("cannot use the data folder " + dir + ": " + (ec ? ec.message() : "not a folder"));
    return false;
  }
  return true;
}

}  // namespace engine
