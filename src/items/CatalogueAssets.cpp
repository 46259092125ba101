/*
 * Resolves asset paths against the resources root and hands the reading to JsonFile.
 */
#include "items/CatalogueAssets.h"


#include "resources/JsonFile.h"
#include "resources/ResourcePath.h"
#include "resources/Resources.h"

std::filesystem::path AssetsRoot() { return engine::Resources::Root(); }

bool LoadJsonFile(const std::filesystem::path& path, nlohmann::ordered_json& out, std::string& error) {
  return engine::JsonFile::Read(path, out, error);
}

bool LoadAssetJson(std::string_view relativePath, nlohmann::ordered_json& out, std::string& error) {
  // The check comes before the join because the path operator/ drops the root when the right side
  // is absolute.
  if (const char* fault = engine::ResourcePath::Fault(relativePath)) {
    error = engine::ResourcePath::Printable(relativePath) + ": " + fault;
    return false;
  }
  return LoadJsonFile(AssetsRoot() / relativePath, out, error);
}
