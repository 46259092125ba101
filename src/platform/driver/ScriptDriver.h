#pragma once
// The automation driver: runs a script of JSON lines against the running game,
// one command per line, and prints one JSON line per result. The first failed
// assertion or bad line stops the run with exit code 1, naming the line.
//
// The engine registers the generic commands (frames, seconds, seed, log and
// preference reads); the UI and the game add theirs (tap, sticks, fields).
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class ScriptDriver {
 public:
  using Json = nlohmann::json;
  // Fills value from the line's arguments; returns false with error set when it cannot.
  using Query = std::function<bool(const Json& args, Json& value, std::string& error)>;
  // Does something; returns false with error set when it cannot.
  using Action = std::function<bool(const Json& args, std::string& error)>;

  explicit ScriptDriver(std::ostream& out);

  void RegisterQuery(std::string what, Query query);
  void RegisterAction(std::string cmd, Action action);

  // Runs the whole script; returns the process exit code (0 or 1).
  int Run(std::istream& script, std::string_view scriptName);
  // Runs one line; false stops the script. Blank lines and # comments pass.
  bool RunLine(std::string_view text, int lineNumber);
  // Runs one command given as JSON and keeps its result (with "value" for a
  // read) instead of printing it: for a player program that drives the game
  // line by line and looks at what it reads.
  bool Execute(const Json& line, Json& result, std::string& error) { return SafeDispatch(line, result, error); }

  const std::string& lastError() const { return lastError_; }

 private:
  bool SafeDispatch(const Json& line, Json& result, std::string& error);
  // Runs the line after replacing each {"remembered":NAME} in it.
  bool Dispatch(const Json& written, Json& result, std::string& error);
  // The read that the line's "what" names, or null with error set.
  const Query* FindQuery(const Json& line, std::string& error) const;
  bool Read(const Json& line, Json& value, std::string& error);
  bool Assert(const Json& line, Json& result, std::string& error);
  bool Remember(const Json& line, Json& result, std::string& error);
  // Runs frames until the assertion of the line holds, for at most "within" seconds.
  bool Until(const Json& line, Json& result, std::string& error);
  void RegisterBuiltins();

  std::ostream& out_;
  std::map<std::string, Query, std::less<>> queries_;
  std::map<std::string, Action, std::less<>> actions_;
  std::string lastError_;
  std::map<std::string, Json, std::less<>> remembered_;
};

// Compares actual against the expectation keys of an assert line ("equals",
// "notEquals", "oneOf", "contains", "atLeast", "atMost", "near" with "tolerance").
// Returns an empty string when it holds, else what went wrong.
std::string CheckExpectation(const nlohmann::json& actual, const nlohmann::json& line);

}  // namespace engine
