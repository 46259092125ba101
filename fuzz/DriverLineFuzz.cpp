// Any bytes as a driver script line, against the whole game: a line is run or
// refused with a message, never a crash. One game serves many inputs, as a
// long script would have, and is built afresh every kInputsPerGame of them so
// that what the lines pile up (items, saved keys, remembered values) stays
// bounded; the store lives in memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "HeadlessGame.h"
#include "PlayTime.h"
#include "engine/Log.h"

namespace {

// A build takes about 50 ms under the sanitizers: a few per cent of the time
// of this many lines.
constexpr long kInputsPerGame = 1000;
// The longest a line plays: a line plays on from where the last one left.
constexpr double kMostSeconds = 5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Never destroyed at exit, where the statics it uses may be gone.
  static HeadlessGame* game = nullptr;
  static long inputs = 0;
  if (inputs++ % kInputsPerGame == 0) {
    delete game;  // one world at a time
    game = new HeadlessGame();
  }
  std::string text(reinterpret_cast<const char*>(data), size);
  // One line: a newline would make it two lines.
  for (char& c : text)
    if (c == '\n') c = ' ';
  game->out.str("");
  game->driver.RunLine(PlayTime::Capped(text, kMostSeconds), 1);
  engine::Log::ClearCaptured();
  return 0;
}
