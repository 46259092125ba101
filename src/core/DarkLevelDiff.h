#pragma once
// The difficulty chosen on the level selection; enemies and containers of the
// extraction and deathmatch maps draw their loot with its filter.
enum class DarkLevelDiff : int { Normal = 0, Hard = 1 };
