/*
 * Lets a script call the game's small helper functions by name through a single "tool" query. A
 * static table pairs each tool name with its parameter list and a function that unpacks the JSON
 * arguments. ReadTool finds the entry, checks the arguments against the parameters and only then
 * calls it, so the functions in the table index and convert without tests of their own. The same
 * parameter list also supplies the signature shown in error texts.
 */
#include "game/DriverToolCommands.h"

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ToolsManager.h"
#include "driver/DriverArgs.h"
#include "driver/ScriptDriver.h"

namespace DriverToolCommands {
namespace {

using Json = nlohmann::json;

enum class Kind { Number, Whole, WholeOrText, Pair, Triple };

// Arguments are matched by position; the name serves the error texts only.
struct Param {
  Kind kind;
  const char* name;
};

struct Tool {
  std::vector<Param> params;
  Json (*call)(const Json& args);  // args already checked against params
};

// Unsigned values are tested apart because reading a huge one as int64_t could wrap:
// 18446744073709551615 would become -1 and pass. 2147483647 fits and 2147483648 does not; a value
// written as 3.0 is a float and is refused.
bool IsWhole(const Json& v) {
  if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX);
  return v.is_number_integer() && v.get<int64_t>() >= INT_MIN && v.get<int64_t>() <= INT_MAX;
}

bool IsNumbers(const Json& v, size_t count) {
  if (!v.is_array() || v.size() != count) return false;
  for (const Json& n : v)
    if (!n.is_number()) return false;
  return true;
}

// Decides which JSON types the table's functions may meet, so a new Kind needs a case here and in
// KindName.
bool Fits(Kind kind, const Json& v) {
  switch (kind) {
    case Kind::Number: return v.is_number();
    case Kind::Whole: return IsWhole(v);
    case Kind::WholeOrText: return IsWhole(v) || v.is_string();
    case Kind::Pair: return IsNumbers(v, 2);
    case Kind::Triple: return IsNumbers(v, 3);
  }
  return false;
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Number: return "number";
    case Kind::Whole: return "whole number";
    case Kind::WholeOrText: return "whole number or decimal text";
    case Kind::Pair: return "[x, y]";
    case Kind::Triple: return "[x, y, z]";
  }
  return "";
}

// The bit helpers come as an int form and a decimal-text form.
template <class R>
Json BitTool(const Json& a, R (*onInt)(int, int), R (*onText)(std::string_view, int)) {
  // R is given explicitly by the callers so that the overloaded tool name resolves to both pointer
  // types. The JSON type of the first argument then picks the form. The temporary string lives
  // until the call returns, so the string_view stays valid during it.
  const int position = a[1].get<int>();
  return a[0].is_string() ? Json(onText(a[0].get<std::string>(), position)) : Json(onInt(a[0].get<int>(), position));
}

// These two index without checks and rely on Pair and Triple having fixed the length and the
// number type.
engine::Vector2 ToVector2(const Json& v) { return {v[0].get<float>(), v[1].get<float>()}; }
engine::Vector3 ToVector3(const Json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

// Built on the first call and shared afterwards. Being a map, it keeps the names sorted, which is
// the order ToolNames lists them in. A new entry must keep its parameters in the order its
// function indexes them.
const std::map<std::string, Tool, std::less<>>& Tools() {
  static const std::map<std::string, Tool, std::less<>> tools = {
      {"TimeToStrTool",
       {{{Kind::Number, "second"}}, [](const Json& a) { return Json(ToolsManager::TimeToStrTool(a[0].get<float>())); }}},
      {"IsBitSet",
       {{{Kind::WholeOrText, "number"}, {Kind::Whole, "position"}},
        [](const Json& a) { return BitTool<bool>(a, &ToolsManager::IsBitSet, &ToolsManager::IsBitSet); }}},
      {"TryToAddBit",
       {{{Kind::WholeOrText, "number"}, {Kind::Whole, "position"}},
        [](const Json& a) { return BitTool<int>(a, &ToolsManager::TryToAddBit, &ToolsManager::TryToAddBit); }}},
      {"TryToDeleteBit",
       {{{Kind::WholeOrText, "number"}, {Kind::Whole, "position"}},
        [](const Json& a) { return BitTool<int>(a, &ToolsManager::TryToDeleteBit, &ToolsManager::TryToDeleteBit); }}},
      {"IntToBitStr",
       {{{Kind::Whole, "number"}, {Kind::Whole, "strLong"}},
        [](const Json& a) { return Json(ToolsManager::IntToBitStr(a[0].get<int>(), a[1].get<int>())); }}},
      {"RotVectorToJoyPos",
       {{{Kind::Triple, "Rot"}},
        [](const Json& a) {
          const engine::Vector2 v = ToolsManager::RotVectorToJoyPos(ToVector3(a[0]));
          return Json::array({v.x, v.y});
        }}},
      {"JoyPosToRotVector",
       {{{Kind::Pair, "joyPos"}},
        [](const Json& a) {
          const engine::Vector3 v = ToolsManager::JoyPosToRotVector(ToVector2(a[0]));
          return Json::array({v.x, v.y, v.z});
        }}},
  };
  return tools;
}

// For IsBitSet this gives "IsBitSet(number: whole number or decimal text, position: whole
// number)".
std::string Signature(const std::string& name, const Tool& tool) {
  std::string text = name + "(";
  for (size_t i = 0; i < tool.params.size(); ++i)
    text += (i ? ", " : "") + std::string(tool.params[i].name) + ": " + KindName(tool.params[i].kind);
  return text + ")";
}

bool CheckArgs(const std::string& name, const Tool& tool, const Json& args, std::string& e) {
  // The count is compared first, so that params[i] exists for each argument in the loop below. The
  // first misfit ends the check: "75" given as text to TimeToStrTool is reported as second is
  // "75", not a number.
  if (!args.is_array() || args.size() != tool.params.size())
    return e = Signature(name, tool) + " takes " + std::to_string(tool.params.size()) + " argument(s) in \"args\"", false;
  for (size_t i = 0; i < args.size(); ++i)
    if (!Fits(tool.params[i].kind, args[i]))
      return e = Signature(name, tool) + ": " + tool.params[i].name + " is " + args[i].dump() + ", not a " +
                 KindName(tool.params[i].kind),
             false;
  return true;
}

std::string ToolNames() {
  std::string names;
  for (const auto& [name, tool] : Tools()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

bool ReadTool(const Json& a, Json& v, std::string& e) {
  std::string name;
  if (!engine::DriverArgs::Text(a, "name", name, e)) return false;
  auto it = Tools().find(name);
  if (it == Tools().end()) return e = "no tool \"" + name + "\"; the tools are " + ToolNames(), false;
  // The const operator[] needs the key to exist, hence the contains test. Leaving "args" out
  // counts as an empty list, so the argument count check reports it.
  const Json args = a.contains("args") ? a["args"] : Json::array();
  if (!CheckArgs(name, it->second, args, e)) return false;
  v = it->second.call(args);
  return true;
}

}  // namespace

void Register(engine::ScriptDriver& driver) { driver.RegisterQuery("tool", ReadTool); }

}  // namespace DriverToolCommands
