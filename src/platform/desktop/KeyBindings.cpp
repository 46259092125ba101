/*
 * Works out which names the game hears for a pressed key, from a table of actions and the entries
 * of a keys file. The constructor fills keys_ with the defaults; Parse checks each entry, hands
 * the good ones to Apply, then has Index turn keys_ (keys by action) round into gameKeys_ (names
 * by key), which GameKeys and AllGameKeys read. gameKeys_ is derived, so Index must run again
 * after keys_ changes. Load adds the reading of the file and the logging of its faults.
 */
#include "desktop/KeyBindings.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "desktop/KeyNames.h"
#include "engine/Log.h"
#include "resources/JsonFile.h"

namespace engine::desktop {
namespace {

// Actions of one mode never share a moment with the other's, so the weapon
// slots and the flying-sword skills may share their keys.
enum class Mode { Both, Battle, Sword };

using Names = std::array<std::string_view, 2>;  // "" past the last

struct Action {
  std::string_view name;
  Mode mode;
  Names polled;    // what the game asks Input for; a key is heard under the first
                   // unless it has one of these names itself
  Names defaults;  // its keys without a keys file
};

constexpr Names kSame{};  // the keys are the names the game polls

// A row's position is also the action's index in keys_ and fromFile. slot1 and skill1 can both
// start on the key 1 because their modes do not overlap.
constexpr std::array<Action, 17> kActions = {{
    {"moveUp", Mode::Both, {"w", "up"}, kSame},
    {"moveDown", Mode::Both, {"s", "down"}, kSame},
    {"moveLeft", Mode::Both, {"a", "left"}, kSame},
    {"moveRight", Mode::Both, {"d", "right"}, kSame},
    {"interact", Mode::Both, {"e"}, kSame},
    {"pause", Mode::Both, {"escape"}, kSame},
    {"reload", Mode::Battle, {"r"}, kSame},
    {"slot1", Mode::Battle, {"1"}, kSame},
    {"slot2", Mode::Battle, {"2"}, kSame},
    {"slot3", Mode::Battle, {"3"}, kSame},
    {"slot4", Mode::Battle, {"4"}, kSame},
    {"backpack", Mode::Battle, {"tab"}, kSame},
    {"map", Mode::Battle, {"m"}, kSame},
    {"skill1", Mode::Sword, {"skill1"}, {"1"}},
    {"skill2", Mode::Sword, {"skill2"}, {"2"}},
    {"skill3", Mode::Sword, {"skill3"}, {"3"}},
    {"skill4", Mode::Sword, {"skill4"}, {"4"}},
}};

// An empty first default means the polled names are the keys: reload gives r, while skill1 gives
// 1.
const Names& DefaultsOf(const Action& a) { return a.defaults[0].empty() ? a.polled : a.defaults; }

// The name an action hears a key under.
std::string_view HeardAs(const Action& a, std::string_view key) {
  // For moveUp the key up is heard as up, and another key, such as i, as w. Where an action has
  // one name, the empty second never equals a key, so the first is used.
  return a.polled[1] == key ? a.polled[1] : a.polled[0];
}

constexpr std::string_view kEscape = "escape";

bool Overlap(const Action& a, const Action& b) {
  return a.mode == Mode::Both || b.mode == Mode::Both || a.mode == b.mode;
}

int IndexOf(std::string_view action) {
  for (size_t i = 0; i < kActions.size(); ++i)
    if (kActions[i].name == action) return static_cast<int>(i);
  return -1;
}

// A default key or an action's own name: the game listens for it, so no key
// may reach the game under that name but through a binding.
bool Polled(std::string_view name) {
  return std::any_of(kActions.begin(), kActions.end(), [&](const Action& a) {
    const Names& d = DefaultsOf(a);
    return a.polled[0] == name || a.polled[1] == name || d[0] == name || d[1] == name;
  });
}

// JSON's own writer escapes quotes and control characters, so odd text from the file cannot break
// a log line in two.
std::string Quoted(std::string_view s) { return nlohmann::json(std::string(s)).dump(); }

// The entry's key names by KeyNames' names, or false with a fault's message.
bool ReadKeys(const nlohmann::ordered_json& value, std::vector<std::string>& keys, std::string& error) {
  if (!value.is_string() && !value.is_array()) return error = "a key name or a list of key names, not " + value.dump(), false;
  const auto one = [&](const nlohmann::ordered_json& v) {
    if (!v.is_string()) return error = "a key name is text, not " + v.dump(), false;
    const std::string& written = v.get_ref<const std::string&>();
    const std::string_view name = KeyNames::Find(written);
    if (name.empty()) return error = "unknown key name " + Quoted(written), false;
    // Two spellings of one key, such as shift and Left Shift, give the same name and are kept
    // once.
    if (std::find(keys.begin(), keys.end(), name) == keys.end()) keys.emplace_back(name);
    return true;
  };
  if (value.is_string()) return one(value);
  // Stops at the first bad name, leaving keys half filled for the caller to drop. An empty list
  // passes and leaves the action without a key.
  return std::all_of(value.begin(), value.end(), one);
}

}  // namespace

KeyBindings::KeyBindings() {
  for (const Action& a : kActions) {
    std::vector<std::string>& keys = keys_.emplace_back();
    for (std::string_view k : DefaultsOf(a))
      if (!k.empty()) keys.emplace_back(k);
  }
  Index();
}

KeyBindings KeyBindings::Parse(std::string_view text, std::vector<KeyBindingFault>& faults) {
  KeyBindings bindings;
  nlohmann::ordered_json file;
  if (JsonFile::Fault fault; !JsonFile::Parse(text, file, fault)) {
    faults.push_back({"", fault.line, fault.column, fault.message + "; the default keys are used"});
    return bindings;
  }
  if (!file.is_object()) {
    faults.push_back({"", 0, 0, "an object of actions and their keys, not " + std::string(file.type_name()) +
                                    "; the default keys are used"});
    return bindings;
  }
  // Marks the actions the file has set, so Apply can tell a clash between two entries from a
  // default that may be moved. Entries come in file order, so of two that clash the first stands.
  std::vector<bool> fromFile(kActions.size(), false);
  for (const auto& [action, value] : file.items()) {
    std::vector<std::string> keys;
    std::string error;
    if (IndexOf(action) < 0) faults.push_back({action, 0, 0, "unknown action; that entry is ignored"});
    else if (!ReadKeys(value, keys, error)) faults.push_back({action, 0, 0, error + "; that entry is ignored"});
    else bindings.Apply(action, std::move(keys), fromFile, faults);
  }
  bindings.Index();
  return bindings;
}

// A key another entry of the file already gave to an action live at the same
// time is a fault; a key that was only another action's default moves.
void KeyBindings::Apply(std::string_view action, std::vector<std::string> keys, std::vector<bool>& fromFile,
                        std::vector<KeyBindingFault>& faults) {
  const size_t self = static_cast<size_t>(IndexOf(action));
  for (size_t other = 0; other < kActions.size(); ++other) {
    // Clashes are looked for before anything changes, so a refused entry leaves every action as it
    // was.
    if (other == self || !fromFile[other] || !Overlap(kActions[self], kActions[other])) continue;
    for (const std::string& k : keys) {
      if (std::find(keys_[other].begin(), keys_[other].end(), k) == keys_[other].end()) continue;
      faults.push_back({std::string(action), 0, 0,
                        "key " + Quoted(k) + " is already " + Quoted(kActions[other].name) +
                            "'s; that entry is ignored"});
      return;
    }
  }
  // Only defaults can still be in the way here. With reload set to 1, slot1 loses 1 and has no key
  // unless the file gives it one, while skill1 keeps 1 because its mode does not overlap.
  for (size_t other = 0; other < kActions.size(); ++other) {
    if (other == self || !Overlap(kActions[self], kActions[other])) continue;
    std::erase_if(keys_[other], [&](const std::string& k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); });
  }
  keys_[self] = std::move(keys);
  fromFile[self] = true;
}

void KeyBindings::Index() {
  gameKeys_.clear();
  // One key can serve two modes, and the game then hears both names: by default the key 1 gives 1
  // and skill1.
  for (size_t i = 0; i < kActions.size(); ++i)
    for (const std::string& k : keys_[i]) gameKeys_[k].emplace_back(HeardAs(kActions[i], k));
  // Escape is heard as itself even when an action has taken the key: bound to reload, it gives r
  // and escape.
  std::vector<std::string>& escape = gameKeys_[std::string(kEscape)];
  if (std::find(escape.begin(), escape.end(), kEscape) == escape.end()) escape.emplace_back(kEscape);
  // Keys no action holds pass under their own names, as space does by default. With reload moved
  // to f, r is skipped because it is still a polled name, and pressing it gives nothing.
  for (std::string_view name : KeyNames::All())
    if (!gameKeys_.contains(name) && !Polled(name)) gameKeys_[std::string(name)].emplace_back(name);
}

KeyBindings KeyBindings::Load(const std::string& dataDir) {
  const std::filesystem::path file = std::filesystem::path(dataDir) / kFile;
  if (std::error_code ec; dataDir.empty() || !std::filesystem::is_regular_file(file, ec)) return {};
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    Log::Error(file.string() + ": cannot be read; the default keys are used");
    return {};
  }
  std::vector<KeyBindingFault> faults;
  KeyBindings bindings = Parse(text.str(), faults);
  for (const KeyBindingFault& f : faults) {
    if (f.action.empty()) Log::Error(Describe(file.string(), f));  // the whole file is ignored
    else Log::Warning(Describe(file.string(), f));
  }
  if (faults.empty()) Log::Info("keys from " + file.string());
  return bindings;
}

std::string KeyBindings::Describe(const std::string& file, const KeyBindingFault& fault) {
  std::string line = file;
  if (fault.line > 0) line += ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column);
  if (!fault.action.empty()) line += ": " + Quoted(fault.action);
  return line + ": " + fault.message;
}

// The span points into gameKeys_, so it must not outlive this object or a new Index. An empty one
// means the key is silent or unknown.
std::span<const std::string> KeyBindings::GameKeys(std::string_view key) const {
  const auto it = gameKeys_.find(key);
  if (it == gameKeys_.end()) return {};
  return it->second;
}

std::vector<std::string_view> KeyBindings::Actions() {
  std::vector<std::string_view> names;
  for (const Action& a : kActions) names.push_back(a.name);
  return names;
}

std::vector<std::string> KeyBindings::KeysOf(std::string_view action) const {
  const int i = IndexOf(action);
  return i < 0 ? std::vector<std::string>{} : keys_[static_cast<size_t>(i)];
}

std::vector<std::string> KeyBindings::AllGameKeys() const {
  std::vector<std::string> all;
  // Several keys can give one name, as when moveUp is put on both i and o and each is heard as w,
  // so repeats are dropped.
  for (const auto& [key, names] : gameKeys_)
    for (const std::string& n : names)
      if (std::find(all.begin(), all.end(), n) == all.end()) all.push_back(n);
  return all;
}

}  // namespace engine::desktop
