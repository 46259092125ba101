/*
 * Builds healing records from catalogue texts or JSON; records made from texts and copies start at
 * durability 1.
 */
#include "items/HealItemData.h"

#include <utility>

#include "items/ItemFields.h"

HealItemData::HealItemData(std::string_view index, std::string name, std::string_view iType,
                           std::string_view pri, std::string_view num) {
  ReadBaseText(index, std::move(name), iType, pri);
  healNum = ParseItemInt(num, "healNum");
  durability = 1;
}

HealItemData::HealItemData(const HealItemData& other) : ItemDataBase(other), healNum(other.healNum) {
  durability = 1;
}

nlohmann::ordered_json HealItemData::ToJson() const {
  nlohmann::ordered_json json = ItemDataBase::ToJson();
  json["healNum"] = healNum;
  return json;
}

HealItemData HealItemData::FromJson(const nlohmann::ordered_json& object) {
  HealItemData heal;
  heal.ReadBaseFields(object);
  heal.healNum = ReadJsonInt(object, "healNum");
  // Leaves by move or in place, so the durability read from the file survives; the copy
  // constructor would reset it to 1.
  return heal;
}
