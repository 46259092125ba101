// Any bytes as a whole driver script against a freshly started game: each line
// is run until one fails, as `--script` does; no input may crash the game. The
// game is built anew for every input, so one script's state never leaks into
// the next and a crash replays from its input alone.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "HeadlessGame.h"
#include "PlayTime.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace {

// A script longer than this is cut: its tail adds time, not new paths.
constexpr int kMaxLines = 64;
// The longest a line plays, as long as the scripts of the tests wait for
// anything; and the frames after which a script plays no further line (a
// minute). A frame of a level costs about half a millisecond here.
constexpr double kMostSeconds = 40;
constexpr int kMostFrames = 3600;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetEcho(false);
  std::string_view script(reinterpret_cast<const char*>(data), size);
  auto game = std::make_unique<HeadlessGame>();
  const long long firstFrame = engine::Time::frameCount();
  for (int line = 1; line <= kMaxLines && !script.empty(); ++line) {
    if (engine::Time::frameCount() - firstFrame > kMostFrames) break;
    const size_t end = script.find('\n');
    if (!game->driver.RunLine(PlayTime::Capped(script.substr(0, end), kMostSeconds), line)) break;
    script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
  }
  game.reset();
  engine::Log::ClearCaptured();
  return 0;
}
