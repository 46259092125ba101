/*
 * Builds ammunition records from table text, by copying or from JSON, and writes them back as
 * JSON. The calibre is derived from the name only in the text constructor; JSON carries it as a
 * number.
 */
#include "items/BulletItemData.h"

#include <utility>

#include "engine/Log.h"
#include "items/ItemFields.h"

BulletItemData::BulletItemData(std::string_view index, std::string name, std::string_view iType,
                               std::string_view pri, std::string_view num) {
  ReadBaseText(index, std::move(name), iType, pri);
  saveNum = ParseItemInt(num, "saveNum");
  durability = 1;
  // ReadBaseText must run first, because the calibre is looked up from the itemName it fills.
  bulletType = BulletTypeFromDisplayName(itemName);
  if (bulletType == BulletType::无) {
    engine::Log::Error("类型错误");
    bulletType = static_cast<BulletType>(0);
  }
}

BulletItemData::BulletItemData(const BulletItemData& other)
    : ItemDataBase(other), saveNum(other.saveNum), bulletType(other.bulletType) {
  durability = 1;
}

nlohmann::ordered_json BulletItemData::ToJson() const {
  nlohmann::ordered_json json = ItemDataBase::ToJson();
  // ordered_json keeps insertion order, so these keys follow the base record's.
  json["saveNum"] = saveNum;
  json["bulletType"] = static_cast<int>(bulletType);
  return json;
}

BulletItemData BulletItemData::FromJson(const nlohmann::ordered_json& object) {
  BulletItemData bullet;
  bullet.ReadBaseFields(object);
  bullet.saveNum = ReadJsonInt(object, "saveNum");
  bullet.bulletType = static_cast<BulletType>(ReadJsonInt(object, "bulletType"));
  return bullet;
}
