// Any bytes as a level map: the first line names the map ("Frontier"), the rest
// is its Tiled file. The map is read or refused with one error naming the file,
// never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "combat/level_map/LevelMapLoader.h"
#include "core/LevelNames.h"
#include "engine/Log.h"
#include "resources/JsonFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetEcho(false);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  if (newline == std::string_view::npos) return 0;
  const MapName name = ParseMapName(input.substr(0, newline)).value_or(MapName::Frontier);
  nlohmann::json doc;
  std::string error;
  if (!engine::JsonFile::Parse(input.substr(newline + 1), "levels/f.tmj", doc, error)) return 0;
  engine::Log::ClearCaptured();
  if (!LevelMapLoader::Parse(doc, "levels/f.tmj", name) && !engine::Log::Contains("Level map levels/f.tmj: "))
    __builtin_trap();  // refused without saying why
  return 0;
}
