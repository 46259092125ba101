#include "items/CatalogueAssets.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "resources/ResourcePath.h"
#include "resources/Resources.h"

std::filesystem::path AssetsRoot() { return engine::Resources::Root(); }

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
  if (const char* fault = engine::ResourcePath::Fault(relativePath)) {
    error = engine::ResourcePath::Printable(relativePath) + ": " + fault;
    return false;
  }
  return LoadJsonFile(AssetsRoot() / relativePath, out, error);
}
