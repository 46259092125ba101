#include "items/ArmorItemData.h"

#include <type_traits>
#include <utility>

#include "items/ItemFields.h"

ArmorItemData::ArmorItemData() {
  itemIndex = -1;
  itemName = "无护甲";
  itemType = ItemType::无;
}

ArmorItemData::ArmorItemData(std::string_view index, std::string name, std::string_view iType,
                             std::string_view pri, std::string_view level, int dur) {
  ReadBaseText(index, std::move(name), iType, pri);
  defendLevel = ParseItemInt(level, "defendLevel");
  durability = IsEmpty() ? 0 : dur;
}

ArmorItemData::ArmorItemData(const ArmorItemData& other) : ItemDataBase(other), defendLevel(other.defendLevel) {
  // The empty armour stays an empty record (durability 0), like a row with index -1.
  durability = other.IsEmpty() ? 0 : kFullDurability;
}

nlohmann::ordered_json ArmorItemData::ToJson() const {
  nlohmann::ordered_json json = ItemDataBase::ToJson();
  json["defendLevel"] = defendLevel;
  return json;
}

ArmorItemData ArmorItemData::FromJson(const nlohmann::ordered_json& object) {
  ArmorItemData armor;
  armor.ReadBaseFields(object);
  armor.defendLevel = ReadJsonInt(object, "defendLevel");
  return armor;
}

// Tables grow by moving their records; a copy would reset the wear.
static_assert(std::is_nothrow_move_constructible_v<ArmorItemData>);
