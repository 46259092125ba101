/*
 * Builds skin records from numbers, texts or JSON and writes them back as JSON; the text
 * constructors and FromJson all go through the two-number constructor.
 */
#include "items/GunSkinItemData.h"

#include "items/ItemDicManager.h"
#include "items/ItemFields.h"

namespace {
constexpr const char* kDefaultSkinName = "默认";
}

GunSkinItemData::GunSkinItemData(int gunIndex) : gunIndex(gunIndex) {
  // Without a manager the name stays empty. Passing false asks for the gun's own name even when a
  // skin is chosen.
  if (ItemDicManager::instance) skinName = ItemDicManager::instance->GetItemName(gunIndex, false);
}

GunSkinItemData::GunSkinItemData(int gunIndex, int skinIndex)
    : gunIndex(gunIndex), skinName(kDefaultSkinName), skinIndex(skinIndex) {}

// Names the skin 默认, whereas the constructor from an int takes the gun's catalogue name.
GunSkinItemData::GunSkinItemData(std::string_view gunIndexText)
    : GunSkinItemData(ParseItemInt(gunIndexText, "gunIndex"), 0) {}

GunSkinItemData::GunSkinItemData(std::string_view gunIndexText, std::string_view skinIndexText)
    : GunSkinItemData(ParseItemInt(gunIndexText, "gunIndex"), ParseItemInt(skinIndexText, "skinIndex")) {}

nlohmann::ordered_json GunSkinItemData::ToJson() const {
  return {{"gunIndex", gunIndex}, {"skinName", skinName}, {"skinIndex", skinIndex}};
}

GunSkinItemData GunSkinItemData::FromJson(const nlohmann::ordered_json& object) {
  GunSkinItemData skin(ReadJsonInt(object, "gunIndex"), ReadJsonInt(object, "skinIndex"));
  skin.skinName = ReadJsonString(object, "skinName");
  return skin;
}
