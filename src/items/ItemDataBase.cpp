/*
 * Reads and writes the five base fields of an item record; gun and healing records call
 * ReadBaseFields or ReadBaseText first and then fill their own fields.
 */
#include "items/ItemDataBase.h"

#include <utility>

#include "items/ItemFields.h"

nlohmann::ordered_json ItemDataBase::ToJson() const {
  return {{"itemIndex", itemIndex},
          {"itemName", itemName},
          {"itemType", static_cast<int>(itemType)},
          {"price", price},
          {"durability", durability}};
}

// Calls no derived reader, so a saved gun comes back without its gun fields;
// ItemDicManager::ReviveDataFromBase gets them again from the catalogue by type and index.
ItemDataBase ItemDataBase::FromJson(const nlohmann::ordered_json& object) {
  ItemDataBase record;
  record.ReadBaseFields(object);
  return record;
}

void ItemDataBase::ReadBaseFields(const nlohmann::ordered_json& object) {
  itemIndex = ReadJsonInt(object, "itemIndex");
  itemName = ReadJsonString(object, "itemName");
  itemType = static_cast<ItemType>(ReadJsonInt(object, "itemType"));
  price = ReadJsonInt(object, "price");
  durability = ReadJsonInt(object, "durability");
}

void ItemDataBase::ReadBaseText(std::string_view index, std::string name, std::string_view iType,
                                std::string_view pri) {
  itemIndex = ParseItemInt(index, "itemIndex");
  itemType = static_cast<ItemType>(ParseItemInt(iType, "itemType"));
  price = ParseItemInt(pri, "price");
  itemName = std::move(name);
}
