/*
 * Builds, copies and serialises exchange items, adding a rarity tier to the base record and
 * setting durability to 1 on construction from a row and on copying.
 */
#include "items/SellItemData.h"

#include <utility>

#include "items/ItemFields.h"

SellItemData::SellItemData(std::string_view index, std::string name, std::string_view iType,
                           std::string_view pri, std::string_view rareStr) {
  ReadBaseText(index, std::move(name), iType, pri);
  rareLevel = ParseItemInt(rareStr, "rareLevel");
  durability = 1;
}

// The base copy brings the source's durability along, so it is overwritten afterwards; moving a
// record keeps the value it had.
SellItemData::SellItemData(const SellItemData& other) : ItemDataBase(other), rareLevel(other.rareLevel) {
  durability = 1;
}

nlohmann::ordered_json SellItemData::ToJson() const {
  nlohmann::ordered_json json = ItemDataBase::ToJson();
  json["rareLevel"] = rareLevel;
  return json;
}

SellItemData SellItemData::FromJson(const nlohmann::ordered_json& object) {
  SellItemData sell;
  sell.ReadBaseFields(object);
  sell.rareLevel = ReadJsonInt(object, "rareLevel");
  return sell;
}
