// Any bytes as a driver script line, against the whole game: a line is run or
// refused with a message, never a crash. One game for the whole run, as a long
// script would have; the store lives in memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "HeadlessGame.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static HeadlessGame* game = new HeadlessGame();  // kept for the process: building it per input would be too slow
  std::string text(reinterpret_cast<const char*>(data), size);
  // One line: a newline would make it two lines, and a script never runs for hours.
  for (char& c : text)
    if (c == '\n') c = ' ';
  game->out.str("");
  game->driver.RunLine(text, 1);
  engine::Log::ClearCaptured();
  return 0;
}
