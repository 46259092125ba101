#pragma once
// Which keys do what. Each action (walk up, reload, the backpack ...) has the
// name the game asks Input for ("w", "r", "tab") and the keys that press it;
// keys.json in the data folder moves actions to other keys, and what it leaves
// out keeps its default. Esc stays back and pause whatever the file says, so a
// player cannot lock himself out of the menus.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::desktop {

// One thing wrong with a keys file: its entry (or the whole file) is ignored.
struct KeyBindingFault {
  std::string action;  // "" for the file as a whole
  size_t line = 0;     // where the text is no JSON, else 0
  size_t column = 0;
  std::string message;
};

class KeyBindings {
 public:
  static constexpr const char* kFile = "keys.json";

  // The keys the README's controls table lists.
  KeyBindings();
  // A keys file's text: {"reload": "F", "moveUp": ["W", "I"], ...}. Every fault
  // is added to faults; what is right in the file is used all the same.
  static KeyBindings Parse(std::string_view text, std::vector<KeyBindingFault>& faults);
  // dataDir/keys.json when there is one, each fault logged as one line naming
  // the file; the defaults without a file. The file is only read.
  static KeyBindings Load(const std::string& dataDir);
  // A fault as its log line: "D/keys.json: "reload": unknown key name "Foo"; ...".
  static std::string Describe(const std::string& file, const KeyBindingFault& fault);

  // The names the game hears while a key (by KeyNames' name) is held: those of
  // its actions, or, for a key no action has, its own name unless an action
  // polls that name (a default key moved elsewhere must fall silent).
  std::span<const std::string> GameKeys(std::string_view key) const;
  // Every action's name, in the order of the README's tables.
  static std::vector<std::string_view> Actions();
  // The keys of an action by KeyNames' names, in the order given; none for an unknown action.
  std::vector<std::string> KeysOf(std::string_view action) const;
  // Every name GameKeys can give, for letting all of them go.
  std::vector<std::string> AllGameKeys() const;

 private:
  void Apply(std::string_view action, std::vector<std::string> keys, std::vector<bool>& fromFile,
             std::vector<KeyBindingFault>& faults);
  void Index();

  std::vector<std::vector<std::string>> keys_;         // by action, in the table's order
  std::map<std::string, std::vector<std::string>, std::less<>> gameKeys_;  // key -> what the game hears
};

}  // namespace engine::desktop
