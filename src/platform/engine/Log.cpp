#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Lines may come from two threads at once (the desktop app builds the game on a
// second thread while it opens the window).
struct LogState {
  std::mutex mutex;
  std::vector<std::string> lines;
  LogLevel echoLevel = LogLevel::Info;
  bool echo = false;
};

LogState& State() {
  static LogState state;
  return state;
}

// Keeps memory bounded in long sessions; tests clear the log long before this.
// Each match logs a few lines: at 20,000 the capture alone grew a long
// headless run by about 0.3 KB a match for hours before it was cut.
constexpr size_t kMaxCaptured = 4096;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Off: return "off";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  const std::lock_guard<std::mutex> lock(s.mutex);
  if (s.lines.size() >= kMaxCaptured) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxCaptured / 2);
  s.lines.emplace_back(message);
  if (s.echo && level >= s.echoLevel) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
  }
}

void Log::SetEchoLevel(LogLevel level) {
  const std::lock_guard<std::mutex> lock(State().mutex);
  State().echoLevel = level;
}

void Log::SetEcho(bool on) {
  const std::lock_guard<std::mutex> lock(State().mutex);
  State().echo = on;
}

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
  for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Off}) {
    if (text == LevelName(l)) {
      out = l;
      return true;
    }
  }
  return false;
}

const std::vector<std::string>& Log::Lines() { return State().lines; }

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

size_t Log::Count(std::string_view fragment) {
  const std::lock_guard<std::mutex> lock(State().mutex);
  size_t n = 0;
  for (const auto& line : State().lines)
    if (line.find(fragment) != std::string::npos) ++n;
  return n;
}

void Log::ClearCaptured() {
  const std::lock_guard<std::mutex> lock(State().mutex);
  State().lines.clear();
}

}  // namespace engine
