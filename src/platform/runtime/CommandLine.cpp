/*
 * Turns the argument list into a CommandLine in one left-to-right pass, then checks combinations
 * of options. The first problem found goes into error and ends the pass, so the arguments after it
 * are not read and the fields hold only what was gathered so far; a caller must look at error
 * before using them. Options that take a value fetch it through needValue, which also moves the
 * loop on, and numbers go through ParseCount.
 */
#include "runtime/CommandLine.h"

#include <charconv>

namespace engine {
namespace {

// Accepts a whole number from 0 that fills the entire text: '60' passes, while '', '60x', '-1' and
// a number too large for int fail. out may have been written even on failure ('60x' leaves 60 in
// it), so a false result means out is not to be used.
bool ParseCount(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out >= 0;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine cl;
  // Taking the value advances the loop's own index, so it is not read again as an option. Whatever
  // follows is taken, even text starting with dashes. Null means error is already set.
  auto needValue = [&](size_t& i, const std::string& opt) -> const std::string* {
    if (i + 1 >= args.size()) {
      cl.error = opt + " needs a value";
      return nullptr;
    }
    return &args[++i];
  };
  for (size_t i = 0; i < args.size() && cl.error.empty(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--version") {
      cl.version = true;
    } else if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--fullscreen" || a == "--window") {
      const bool wanted = a == "--fullscreen";
      if (cl.fullscreen && *cl.fullscreen != wanted) cl.error = "--fullscreen and --window exclude each other";
      cl.fullscreen = wanted;
    } else if (a == "--frames") {
      // A missing value gives null, and testing v first keeps the message from needValue from
      // being overwritten.
      if (const std::string* v = needValue(i, a); v && !ParseCount(*v, cl.frames))
        cl.error = "--frames takes a whole number of frames, not '" + *v + "'";
    } else if (a == "--max-fps") {
      // Parsed into a local so that maxFps stays unset unless the number is good; 0 is a real
      // value here, distinct from none.
      int fps = 0;
      if (const std::string* v = needValue(i, a); v && !ParseCount(*v, fps))
        cl.error = "--max-fps takes a whole number of frames a second (0: the display's rate), not '" + *v + "'";
      else if (v) cl.maxFps = fps;
    } else if (a == "--data-dir") {
      if (const std::string* v = needValue(i, a)) {
        if (v->empty()) cl.error = "--data-dir needs a folder";
        else cl.dataDir = *v;
      }
    } else if (a == "--script") {
      if (const std::string* v = needValue(i, a)) cl.script = *v;
    } else if (a == "--screenshot") {
      if (const std::string* v = needValue(i, a)) {
        if (v->empty()) cl.error = "--screenshot needs a file name";
        else cl.screenshot = *v;
      }
    } else if (a == "--soak") {
      // 0 is refused because soakMinutes 0 means no soak.
      if (const std::string* v = needValue(i, a); v && (!ParseCount(*v, cl.soakMinutes) || cl.soakMinutes < 1))
        cl.error = "--soak takes a whole number of game minutes from 1, not '" + *v + "'";
      cl.headless = true;  // the soak plays without a window, at the headless loop's speed
    } else if (a == "--seed") {
      int seed = 0;
      if (const std::string* v = needValue(i, a); v && !ParseCount(*v, seed))
        cl.error = "--seed takes a whole number from 0, not '" + *v + "'";
      else if (v) cl.seed = static_cast<uint32_t>(seed);
    } else if (a == "--log") {
      if (const std::string* v = needValue(i, a); v && !Log::ParseLevel(*v, cl.logLevel))
        cl.error = "--log takes debug, info, warning, error or off, not '" + *v + "'";
    } else {
      cl.error = "unknown option '" + a + "'";
    }
  }
  // Checked after the loop, so the order in which the options were given does not matter.
  if (cl.error.empty() && cl.soakMinutes > 0 && !cl.script.empty())
    cl.error = "--soak plays by itself: it takes no --script";
  if (cl.error.empty() && !cl.screenshot.empty() && (cl.script.empty() || cl.headless))
    cl.error = "--screenshot is taken at the end of a --script run in the window (without --headless)";
  return cl;
}

std::string CommandLine::Usage(const std::string& program) {
  return "usage: " + program +
         " [options]\n"
         "  --help             show this help and exit\n"
         "  --version          show the version and exit\n"
         "  --headless         run without a window (fixed 1/60 s frames, no sound)\n"
         "  --frames N         stop after N frames\n"
         "  --fullscreen       open the window fullscreen (F11 or Alt+Enter switch; the choice is kept)\n"
         "  --window           open it as a window\n"
         "  --max-fps N        draw at most N frames a second (0: the display's rate, the default)\n"
         "  --data-dir DIR     keep saved progress in DIR instead of the user's data folder\n"
         "  --script FILE      run an automation script (JSON lines), then exit; in the window unless --headless\n"
         "  --screenshot FILE  with --script in the window: save the last frame as a PNG\n"
         "  --soak MINUTES     play every mode headless for MINUTES of game time, checking the game each frame\n"
         "  --seed N           the --soak player's random seed (default 1)\n"
         "  --log LEVEL        debug, info, warning, error or off (default info)\n";
}

}  // namespace engine
