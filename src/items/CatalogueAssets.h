#pragma once
// Where the catalogue and the loot filters are found and how they are read. Kept in
// this one place so that it can move onto the resources module when that lands.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Below the assets root.
inline constexpr std::string_view kCatalogueFile = "data/ItemDataDic.json";
inline constexpr std::string_view kNormalFilterFile = "data/DarkLevelNormalFilter.json";
inline constexpr std::string_view kHardFilterFile = "data/DarkLevelHardFilter.json";

// PAWSTRIKE_ASSETS when set, else the source tree's assets folder.
std::filesystem::path AssetsRoot();

// Reads and parses a JSON file. On failure returns false and sets error to one line
// naming the file and the fault.
bool LoadJsonFile(const std::filesystem::path& path, nlohmann::ordered_json& out, std::string& error);
// The same for a path below the assets root; a path that would leave it is refused.
bool LoadAssetJson(std::string_view relativePath, nlohmann::ordered_json& out, std::string& error);
