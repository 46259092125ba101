#include "items/CatalogueAssets.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

std::filesystem::path AssetsRoot() {
  if (const char* env = std::getenv("PAWSTRIKE_ASSETS"); env && *env) return env;
  return PAWSTRIKE_SOURCE_ASSETS;
}

bool LoadJsonFile(const std::filesystem::path& path, nlohmann::ordered_json& out, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = path.string() + ": file not found";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    error = path.string() + ": cannot be read";
    return false;
  }
  try {
    out = nlohmann::ordered_json::parse(text.str());
  } catch (const nlohmann::ordered_json::parse_error& e) {
    // e.what() reads "[json.exception.parse_error.101] parse error at line 1, ...".
    const std::string what = e.what();
    const auto start = what.find("] ");
    error = path.string() + ": not valid JSON: " + (start == std::string::npos ? what : what.substr(start + 2));
    return false;
  }
  return true;
}

bool LoadAssetJson(std::string_view relativePath, nlohmann::ordered_json& out, std::string& error) {
  const std::filesystem::path relative(relativePath);
  if (relative.is_absolute() || std::ranges::find(relative, "..") != relative.end()) {
    error = std::string(relativePath) + ": the path leaves the assets folder";
    return false;
  }
  return LoadJsonFile(AssetsRoot() / relative, out, error);
}
