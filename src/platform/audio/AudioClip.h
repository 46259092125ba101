#pragma once
// A sound the game can play: its name (what tests and logs show), the file it
// comes from and how long it lasts.
#include <string>

namespace engine {

struct AudioClip {
  std::string name;
  std::string path;
  float duration = 0;  // seconds
};

}  // namespace engine
