// Any bytes as a keys file: read into bindings with a fault for each bad entry,
// never a crash, and whatever the file says Esc still reaches the game as itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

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
  // Every key bound is one the desktop can send.
  for (std::string_view action : {"moveUp", "reload", "pause", "skill4"})
    for (const auto& key : b.KeysOf(action))
      if (KeyNames::Find(key) != key) __builtin_trap();
  return 0;
}
