#pragma once
// Which folder of src/ may include which: the game's layers, one way down to the
// engine layer. A new folder goes into this table with its first file: the check
// fails on a folder it does not know.
#include <cstddef>
#include <string>
#include <vector>

#include "LayeringCheck.h"

namespace layering {

// clang-format off
inline const std::vector<FolderRule> kLayeringTable = {
    // folder        may include
    {"game",       {kEveryFolder}},                         // the composition root and the driver's game commands
    {"menus",      {"core", "items", kPlatform}},
    {"scratch",    {"core", "items", kPlatform}},
    {"battle_ui",  {"combat", "core", "items", kPlatform}},
    {"inventory",  {"combat", "core", "items", kPlatform}},  // the backpack acts on the player in a match
    {"combat",     {"core", "items", kPlatform}},
    {"core",       {"items", kPlatform}},
    {"items",      {kPlatform}},
    {kPlatform,    {}},                                     // nothing of the game
};
// clang-format on

// Screens never include one another: what two screens share lives below them.
inline const std::vector<std::string> kScreenFolders = {"menus", "scratch", "battle_ui", "inventory"};

// Past this a file has a seam a reader would want to see.
inline constexpr std::size_t kMaxFileLines = 600;

}  // namespace layering
