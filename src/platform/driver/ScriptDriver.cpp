/*
 * Turns each script line into a JSON object, replaces the remembered values in it, and runs it as
 * a read, an assertion, a wait or a registered action. Queries and actions live in two maps filled
 * by registration, first by the constructor and then by other modules. Reads, assertions, waits
 * and remembering share one path: find the query, run it, narrow the value with "at", then count
 * it. Failures travel back as false with an error text; RunLine prints that text and Run stops on
 * it.
 */
#include "driver/ScriptDriver.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "driver/DriverArgs.h"
#include "driver/PrefsDriverCommands.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "prefs/PlayerPrefs.h"

namespace engine {
namespace {

using Json = nlohmann::json;

using DriverArgs::Number;
using DriverArgs::Text;
using DriverArgs::kMostFrames;
using DriverArgs::kMostSeconds;

std::string Show(const Json& v) { return v.dump(); }

// The part of a read that "at" points to (a JSON pointer such as "/gun/index"), or all of it.
bool SelectAt(const Json& line, Json& value, std::string& error) {
  auto at = line.find("at");
  if (at == line.end()) return true;
  if (!at->is_string()) return error = "\"at\" is a JSON pointer text such as \"/HP\"", false;
  const std::string text = at->get<std::string>();
  try {
    const Json::json_pointer pointer(text);
    // Asking first gives a missing place its own message with the value in it. The catch below is
    // left for text that does not parse as a pointer, such as "HP" without its leading slash.
    if (!value.contains(pointer)) return error = "the value has nothing at \"" + text + "\": " + value.dump(), false;
    // The selected part lies inside value, so it is copied out before value is overwritten.
    value = Json(value.at(pointer));
  } catch (const Json::exception&) {
    return error = "\"" + text + "\" is no JSON pointer", false;
  }
  return true;
}

// With "count": true, the number of entries of the (selected) list or object.
bool CountIf(const Json& line, Json& value, std::string& error) {
  bool count = false;
  if (!DriverArgs::OptionalBool(line, "count", count, error)) return false;
  if (!count) return true;
  if (!value.is_array() && !value.is_object()) return error = "only a list or an object can be counted: " + value.dump(), false;
  value = value.size();
  return true;
}

// Numbers compare by value, whether written 5 or 5.0.
bool Same(const Json& actual, const Json& expected) {
  return (actual.is_number() && expected.is_number()) ? actual.get<double>() == expected.get<double>()
                                                      : actual == expected;
}

using Remembered = std::map<std::string, Json, std::less<>>;

// {"remembered":NAME} (with an optional "at" pointer beside it) replaced by
// what was remembered under NAME, or the part of it that "at" names.
bool RecallOne(Json& value, const Remembered& remembered, std::string& error) {
  // This name refers into value itself, so value may only be overwritten once the lookup and the
  // selection are done.
  const Json& name = value["remembered"];
  auto found = name.is_string() ? remembered.find(name.get<std::string>()) : remembered.end();
  if (found == remembered.end()) return error = "nothing remembered as " + name.dump(), false;
  // A copy, so that "at" narrows what this line sees and leaves the remembered value whole for
  // later lines.
  Json recalled = found->second;
  if (!SelectAt(value, recalled, error)) return false;
  value = std::move(recalled);
  return true;
}

// Recalls every {"remembered":NAME} in value, at any depth.
bool Recall(Json& value, const Remembered& remembered, std::string& error) {
  // The whole object is replaced, and what comes back is not searched again. In
  // {"x":{"remembered":"p","at":"/0"}} with p holding [3,8], "x" becomes 3.
  if (value.is_object() && value.contains("remembered")) return RecallOne(value, remembered, error);
  if (!value.is_structured()) return true;
  for (Json& entry : value)
    if (!Recall(entry, remembered, error)) return false;
  return true;
}

}  // namespace

// The keys are checked one after another, and the first that fails gives the message. Several can
// be combined, such as "atLeast" 1 with "atMost" 5, and then all must hold; a line with none of
// them holds as soon as its read succeeds.
std::string CheckExpectation(const Json& actual, const Json& line) {
  if (auto it = line.find("equals"); it != line.end() && !Same(actual, *it))
    return "expected " + Show(*it) + ", got " + Show(actual);
  if (auto it = line.find("oneOf"); it != line.end()) {
    if (!it->is_array() || it->empty()) return "\"oneOf\" takes a list of values";
    if (std::none_of(it->begin(), it->end(), [&](const Json& v) { return Same(actual, v); }))
      return "expected one of " + Show(*it) + ", got " + Show(actual);
  }
  if (auto it = line.find("notEquals"); it != line.end() && actual == *it)
    return "expected anything but " + Show(*it);
  if (auto it = line.find("contains"); it != line.end()) {
    if (!it->is_string()) return "\"contains\" takes a text";
    const std::string needle = it->get<std::string>();
    bool found = false;
    // In a text this looks for a part of it; in a list, one text entry with that part is enough,
    // so ["gun_2","hat"] contains "gun". A value of another kind fails.
    if (actual.is_string()) found = actual.get<std::string>().find(needle) != std::string::npos;
    if (actual.is_array())
      for (const Json& e : actual) found = found || (e.is_string() && e.get<std::string>().find(needle) != std::string::npos);
    if (!found) return "expected to contain " + Show(*it) + ", got " + Show(actual);
  }
  // The bounds below test this before they convert, so a null, as "pref" gives for an unset key,
  // fails with "expected at least 1, got null" and does not throw.
  const bool numeric = actual.is_number();
  if (auto it = line.find("atLeast"); it != line.end()) {
    if (!numeric || !it->is_number() || actual.get<double>() < it->get<double>())
      return "expected at least " + Show(*it) + ", got " + Show(actual);
  }
  if (auto it = line.find("atMost"); it != line.end()) {
    if (!numeric || !it->is_number() || actual.get<double>() > it->get<double>())
      return "expected at most " + Show(*it) + ", got " + Show(actual);
  }
  if (auto it = line.find("near"); it != line.end()) {
    auto given = line.find("tolerance");
    if (given != line.end() && !given->is_number()) return "\"tolerance\" takes a number";
    // Without "tolerance" a difference of up to 0.001 passes: 2.0005 is near 2, and 2.002 is not.
    const double tol = given != line.end() ? given->get<double>() : 1e-3;
    if (!numeric || !it->is_number() || std::fabs(actual.get<double>() - it->get<double>()) > tol)
      return "expected " + Show(*it) + " within " + std::to_string(tol) + ", got " + Show(actual);
  }
  return {};
}

// The stream is kept by reference and must outlive the driver.
ScriptDriver::ScriptDriver(std::ostream& out) : out_(out) { RegisterBuiltins(); }

// A name registered again replaces the earlier entry, so the last registration counts.
void ScriptDriver::RegisterQuery(std::string what, Query query) { queries_[std::move(what)] = std::move(query); }
void ScriptDriver::RegisterAction(std::string cmd, Action action) { actions_[std::move(cmd)] = std::move(action); }

void ScriptDriver::RegisterBuiltins() {
  RegisterAction("frames", [](const Json& a, std::string& e) {
    int n = 0;
    if (!DriverArgs::WholeNumber(a, "n", 0, kMostFrames, n, e)) return false;
    World::Current().RunFrames(n);
    return true;
  });
  // Real seconds of 1/60 s frames: it ends even while the game is paused.
  RegisterAction("seconds", [](const Json& a, std::string& e) {
    double s = 0;
    if (!Number(a, "s", 0, kMostSeconds, s, e)) return false;
    World::Current().RunSeconds(s);
    return true;
  });
  // Seconds of game time: refused while the game is paused, where it would never end.
  RegisterAction("gameSeconds", [](const Json& a, std::string& e) {
    double s = 0;
    if (!Number(a, "s", 0, kMostSeconds, s, e)) return false;
    // The microsecond taken off keeps rounding in the summed frame times from costing one more
    // frame. With "s" 0 the end is already past and no frame runs.
    const double end = Time::time() + s - 1e-6;
    while (Time::time() < end) {
      // Checked before each frame, because a frame can pause the game halfway through the wait.
      if (Time::timeScale() <= 0) return e = "the game is paused: game time does not advance", false;
      World::Current().Frame();
    }
    return true;
  });
  RegisterAction("seed", [](const Json& a, std::string& e) {
    uint64_t v = 0;
    if (!DriverArgs::Bits64(a, "value", v, e)) return false;
    // The generator takes 32 bits: the seed's low ones.
    Random::InitState(static_cast<uint32_t>(v));
    return true;
  });
  RegisterAction("clearLog", [](const Json&, std::string&) {
    Log::ClearCaptured();
    return true;
  });
  RegisterQuery("log", [](const Json&, Json& v, std::string&) {
    v = Log::Lines();
    return true;
  });
  RegisterQuery("pref", [](const Json& a, Json& v, std::string& e) {
    std::string key;
    if (!Text(a, "key", key, e)) return false;
    if (!PlayerPrefs::HasKey(key)) {
      // An unset key reads as null, which a script can tell from a stored 0.
      v = nullptr;
    } else {
      // Only "string" reads a text; any other "type" reads a whole number.
      std::string type = "int";
      if (!DriverArgs::OptionalText(a, "type", type, e)) return false;
      if (type == "string") v = PlayerPrefs::GetString(key);
      else v = PlayerPrefs::GetInt(key);
    }
    return true;
  });
  // Prepares the saved state the way a tester would before the game reads it.
  RegisterAction("setPref", [](const Json& a, std::string& e) {
    std::string key;
    if (!Text(a, "key", key, e)) return false;
    int number = 0;
    // The test with contains has to come first, since indexing a const object by a key it lacks is
    // undefined. When the value is neither text nor number, the helper's message loses its first
    // six characters, the length of "needs ", to fit behind the new beginning; its wording and
    // this cut belong together.
    if (a.contains("value") && a["value"].is_string()) PlayerPrefs::SetString(key, a["value"].get<std::string>());
    else if (DriverArgs::WholeNumber(a, "value", number, e)) PlayerPrefs::SetInt(key, number);
    else return e = "needs a text or " + e.substr(6), false;
    return true;
  });
  RegisterAction("deletePref", [](const Json& a, std::string& e) {
    std::string key;
    if (!Text(a, "key", key, e)) return false;
    PlayerPrefs::DeleteKey(key);
    return true;
  });
  // These commands come from another file but are registered here, so every driver has them from
  // construction on.
  PrefsDriverCommands::Register(*this);
  RegisterQuery("timeScale", [](const Json&, Json& v, std::string&) {
    v = Time::timeScale();
    return true;
  });
  RegisterQuery("time", [](const Json&, Json& v, std::string&) {
    v = Time::time();
    return true;
  });
  RegisterQuery("frame", [](const Json&, Json& v, std::string&) {
    v = Time::frameCount();
    return true;
  });
}

const ScriptDriver::Query* ScriptDriver::FindQuery(const Json& line, std::string& error) const {
  std::string what;
  if (!Text(line, "what", what, error)) return nullptr;
  auto it = queries_.find(what);
  if (it == queries_.end()) return error = "nothing to read called \"" + what + "\"", nullptr;
  // The pointer stays valid when more queries are registered, because map entries do not move.
  return &it->second;
}

bool ScriptDriver::Read(const Json& line, Json& value, std::string& error) {
  const Query* query = FindQuery(line, error);
  // The order matters: "at" selects before "count" counts. From {"items":[4,7]}, "at" "/items"
  // with "count" gives 2, where counting first would leave a number with no "/items" in it.
  return query && (*query)(line, value, error) && SelectAt(line, value, error) && CountIf(line, value, error);
}

bool ScriptDriver::Remember(const Json& line, Json& result, std::string& error) {
  std::string as;
  if (!Text(line, "as", as, error)) return false;
  Json value;
  if (!Read(line, value, error)) return false;
  result["value"] = value;
  // What is stored is the value after "at" and "count". It is reached only when the read succeeds,
  // so a failed one keeps what the name held before; a successful one replaces it.
  remembered_[as] = std::move(value);
  return true;
}

bool ScriptDriver::Assert(const Json& line, Json& result, std::string& error) {
  Json value;
  if (!Read(line, value, error)) return false;
  // Set before the check, so that a failed assertion still reports the value it saw.
  result["value"] = value;
  error = CheckExpectation(value, line);
  return error.empty();
}

bool ScriptDriver::Until(const Json& line, Json& result, std::string& error) {
  double within = 0;
  if (!Number(line, "within", 0, kMostSeconds, within, error)) return false;
  // A read that does not exist never comes true: no point waiting for it.
  if (!FindQuery(line, error)) return false;
  // Real seconds, so that a wait for something that pauses the game ends too.
  const double end = Time::unscaledTime() + within - 1e-6;
  // The check comes before the time limit and before the frame, so "within" 0 still tests once,
  // and a condition that already holds runs no frame. On a timeout, the last failure is appended
  // to the message.
  while (!Assert(line, result, error)) {
    if (Time::unscaledTime() >= end) return error = "not within " + Show(line["within"]) + " s: " + error, false;
    World::Current().Frame();
  }
  return true;
}

bool ScriptDriver::Dispatch(const Json& written, Json& result, std::string& error) {
  // Recalling changes the line in place, so it works on a copy and the caller's line stays as
  // written.
  Json line = written;
  if (!Recall(line, remembered_, error)) return false;
  std::string cmd;
  if (!Text(line, "cmd", cmd, error)) return false;
  result["cmd"] = cmd;
  // These four words are matched before the action map, so an action registered as "read",
  // "assert", "remember" or "until" would not be reached.
  if (cmd == "read") {
    Json value;
    if (!Read(line, value, error)) return false;
    result["value"] = value;
    return true;
  }
  if (cmd == "assert") return Assert(line, result, error);
  if (cmd == "remember") return Remember(line, result, error);
  if (cmd == "until") return Until(line, result, error);
  auto it = actions_.find(cmd);
  if (it == actions_.end()) {
    error = "unknown command \"" + cmd + "\"";
    return false;
  }
  return it->second(line, error);
}

// A command that reads a field of the wrong type without checking it throws;
// that is a bad line, reported with its number like any other.
bool ScriptDriver::SafeDispatch(const Json& line, Json& result, std::string& error) {
  // Only JSON exceptions become a failed line; any other exception passes through to the caller.
  try {
    return Dispatch(line, result, error);
  } catch (const Json::exception& fault) {
    return error = std::string("a field of the wrong type: ") + fault.what(), false;
  }
}

bool ScriptDriver::RunLine(std::string_view text, int lineNumber) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos || text[first] == '#') return true;
  Json result{{"line", lineNumber}};
  std::string error;
  // With exceptions switched off, text that does not parse gives a discarded value, which is
  // tested below.
  const Json line = Json::parse(text, nullptr, false);
  bool ok = false;
  if (line.is_discarded() || !line.is_object()) error = "not a JSON object";
  else ok = SafeDispatch(line, result, error);
  result["ok"] = ok;
  if (!ok) result["error"] = error;
  // Bytes that are not valid UTF-8 are replaced, since the default handler would throw here,
  // outside the catch in SafeDispatch. The -1 keeps the result on one line.
  out_ << result.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  // Flushed at once, so a program reading the output gets each result before the next command
  // runs.
  out_.flush();
  if (!ok) lastError_ = "line " + std::to_string(lineNumber) + ": " + error;
  return ok;
}

int ScriptDriver::Run(std::istream& script, std::string_view scriptName) {
  std::string text;
  int number = 0;
  while (std::getline(script, text)) {
    // Blank and comment lines count too, so the number matches the script as an editor shows it.
    ++number;
    if (!RunLine(text, number)) {
      lastError_ = std::string(scriptName) + ":" + lastError_.substr(5);
      Log::Error("script stopped at " + lastError_);
      return 1;
    }
  }
  return 0;
}

}  // namespace engine
