/*
 * Maps SDL scancodes to the game's key names, and names as people write them to the same set. Find
 * tries the game's names first, then asks SDL for a scancode and lets Name translate it. Both
 * return views of constant tables, valid for the whole run, or an empty view for a key the game
 * does not use. All is built from those tables too, so a name added there is known to all three.
 */
#include "desktop/KeyNames.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace engine::desktop {
namespace {

// In scancode order, since Name uses the distance from SDL_SCANCODE_A as the index.
constexpr std::array<std::string_view, 26> kLetters = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                       "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                       "s", "t", "u", "v", "w", "x", "y", "z"};
// SDL numbers the digit row 1 ... 9, then 0.
constexpr std::array<std::string_view, 10> kDigits = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};

struct Special {
  SDL_Scancode code;
  std::string_view name;
};
constexpr std::array<Special, 14> kSpecials = {{{SDL_SCANCODE_UP, "up"},
                                                {SDL_SCANCODE_DOWN, "down"},
                                                {SDL_SCANCODE_LEFT, "left"},
                                                {SDL_SCANCODE_RIGHT, "right"},
                                                {SDL_SCANCODE_ESCAPE, "escape"},
                                                {SDL_SCANCODE_SPACE, "space"},
                                                {SDL_SCANCODE_RETURN, "return"},
                                                {SDL_SCANCODE_KP_ENTER, "return"},
                                                {SDL_SCANCODE_TAB, "tab"},
                                                {SDL_SCANCODE_BACKSPACE, "backspace"},
                                                {SDL_SCANCODE_LSHIFT, "shift"},
                                                {SDL_SCANCODE_RSHIFT, "shift"},
                                                {SDL_SCANCODE_LCTRL, "ctrl"},
                                                {SDL_SCANCODE_RCTRL, "ctrl"}}};

std::vector<std::string_view> MakeAll() {
  std::vector<std::string_view> all(kLetters.begin(), kLetters.end());
  all.insert(all.end(), kDigits.begin(), kDigits.end());
  // The names return, shift and ctrl stand twice in kSpecials but enter the list once, which makes
  // 26 + 10 + 11 = 47 names.
  for (const Special& s : kSpecials)
    if (std::find(all.begin(), all.end(), s.name) == all.end()) all.push_back(s.name);
  return all;
}

}  // namespace

std::string_view KeyNames::Name(int scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return kLetters[scancode - SDL_SCANCODE_A];
  // The digit 0 has the last code of the row, nine past that of 1, so it reads kDigits[9].
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) return kDigits[scancode - SDL_SCANCODE_1];
  for (const Special& s : kSpecials)
    if (s.code == scancode) return s.name;
  return {};
}

std::string_view KeyNames::Find(std::string_view written) {
  std::string lower(written);
  // A plain char may be negative, and tolower is undefined for such values; hence the cast.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view name : All())
    if (name == lower) return name;
  // SDL reads a name up to its first NUL; one inside would let "W\0junk" through.
  if (lower.find('\0') != std::string::npos) return {};
  // SDL ignores case here, and Keypad Enter, for one, gives return. A name SDL does not know gives
  // SDL_SCANCODE_UNKNOWN, for which Name returns an empty view.
  return Name(SDL_GetScancodeFromName(lower.c_str()));
}

std::span<const std::string_view> KeyNames::All() {
  static const auto all = MakeAll();
  return all;
}

}  // namespace engine::desktop
