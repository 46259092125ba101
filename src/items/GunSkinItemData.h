#pragma once
// One skin of one gun in the catalogue's skin list (not an item). Skin 0 is the
// gun's own look; skinName is the skin's display name and the file name of its icon.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

class GunSkinItemData {
 public:
  // The gun's own look: skin 0 under the gun's catalogue name (without skins).
  explicit GunSkinItemData(int gunIndex);
  GunSkinItemData(int gunIndex, int skinIndex);
  // From text (ItemDataError if not a decimal integer): skin 0, or the given skin.
  explicit GunSkinItemData(std::string_view gunIndexText);
  GunSkinItemData(std::string_view gunIndexText, std::string_view skinIndexText);

  nlohmann::ordered_json ToJson() const;
  // A record of the catalogue file; throws ItemDataError naming the key at fault.
  static GunSkinItemData FromJson(const nlohmann::ordered_json& object);

  int gunIndex = 0;
  std::string skinName;
  int skinIndex = 0;
};
