#pragma once
// Where the catalogue and the loot filters are found and how they are read. The
// root and the path check are the resources module's; the reading is done here
// because start-up needs the fault as text for its one message.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Below the assets root.
inline constexpr std::string_view kCatalogueFile = "data/ItemDataDic.json";
inline constexpr std::string_view kNormalFilterFile = "data/DarkLevelNormalFilter.json";
inline constexpr std::string_view kHardFilterFile = "data/DarkLevelHardFilter.json";

// The resources module's assets root (PAWSTRIKE_ASSETS, else the source tree's assets).
std::filesystem::path AssetsRoot();

// Reads and parses a JSON file. On failure returns false and sets error to one line
// naming the file and the fault.
bool LoadJsonFile(const std::filesystem::path& path, nlohmann::ordered_json& out, std::string& error);
// The same for a path below the assets root; a path the resources module would
// refuse (absolute, "..") is refused.
bool LoadAssetJson(std::string_view relativePath, nlohmann::ordered_json& out, std::string& error);
