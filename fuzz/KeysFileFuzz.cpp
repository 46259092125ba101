// Any bytes as a keys file: read into bindings with a fault for each bad entry,
// never a crash, and whatever the file says Esc still reaches the game as itself.
// The bindings read, written out as a keys file, read back the same and clean.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "desktop/KeyBindings.h"
#include "desktop/KeyNames.h"

using engine::desktop::KeyBindingFault;
using engine::desktop::KeyBindings;
using engine::desktop::KeyNames;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<KeyBindingFault> faults;
  const KeyBindings b = KeyBindings::Parse(std::string_view(reinterpret_cast<const char*>(data), size), faults);
  for (const KeyBindingFault& f : faults)
    if (f.message.empty()) __builtin_trap();
  const auto escape = b.GameKeys("escape");
  if (std::find(escape.begin(), escape.end(), "escape") == escape.end()) __builtin_trap();
  nlohmann::json written = nlohmann::json::object();
  for (std::string_view action : KeyBindings::Actions()) {
    for (const auto& key : b.KeysOf(action))
      if (KeyNames::Find(key) != key) __builtin_trap();  // bound to a key the desktop cannot send
    written[std::string(action)] = b.KeysOf(action);
  }
  faults.clear();
  const KeyBindings again = KeyBindings::Parse(written.dump(), faults);
  if (!faults.empty()) __builtin_trap();
  for (std::string_view action : KeyBindings::Actions())
    if (again.KeysOf(action) != b.KeysOf(action)) __builtin_trap();
  return 0;
}
