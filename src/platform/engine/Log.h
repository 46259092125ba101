#pragma once
// The debug log. The game writes short messages here; tests read the captured
// lines, and the desktop app echoes them to stderr.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
 public:
  static void Write(LogLevel level, std::string_view message);
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  // Lines at or above this level go to stderr (when echo is on).
  static void SetEchoLevel(LogLevel level);
  static void SetEcho(bool on);
  static bool ParseLevel(std::string_view text, LogLevel& out);

  // Every line written is kept (up to a cap) so that tests and the driver can read it.
  // Writing is safe from any thread; Lines() is read while no other thread writes.
  static const std::vector<std::string>& Lines();
  static bool Contains(std::string_view fragment);
  static size_t Count(std::string_view fragment);
  static void ClearCaptured();
};

}  // namespace engine
