// Any text as a structured saved value (BPData, WHData, playerSkinData,
// gunSkinData) read back at start-up: read or refused, never a crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "core/GunSkinData.h"
#include "core/PlayerSkinData.h"
#include "items/ItemDataBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(text, nullptr, false);
  if (ordered.is_array()) {
    try {
      for (const auto& e : ordered) (void)ItemDataBase::FromJson(e);
    } catch (const std::exception&) {
      // the save's reader keeps such a value aside
    }
  }
  PlayerSkinData skin;
  (void)PlayerSkinData::FromJson(j, skin);
  std::vector<GunSkinDataBase> guns;
  (void)GunSkinData::FromJson(j, guns);
  return 0;
}
