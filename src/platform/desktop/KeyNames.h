#pragma once
// The names the game knows keys by ("w", "up", "escape", "1", "space" ...),
// from the key's place on the keyboard (its scancode), so WASD stays where
// the fingers expect it on every layout.
#include <span>
#include <string_view>

namespace engine::desktop {

class KeyNames {
 public:
  // The name for an SDL scancode, or "" for a key the game does not use.
  static std::string_view Name(int scancode);
  // Every name Name can return.
  static std::span<const std::string_view> All();
  // The game's name for a key as a person writes it: SDL's key name or the
  // game's own, in any case ("W", "Up", "Tab", "Escape", "Left Shift", "shift");
  // "" for a name no key has or a key the game does not use.
  static std::string_view Find(std::string_view written);
};

}  // namespace engine::desktop
