/*
 * Builds gun records from a catalogue row of texts, a saved JSON object or a flying-sword skill.
 * The first two fill the base fields through ItemDataBase and then the five gun fields; ToJson
 * writes the same keys that FromJson requires. A sword record gets its calibre from the skill
 * through SwordBullet.
 */
#include "items/GunItemData.h"

#include <utility>

#include "items/ItemFields.h"

namespace {

BulletType SwordBullet(CultivateSkill skill) {
  switch (skill) {
    case CultivateSkill::手枪飞剑: return BulletType::手枪子弹;
    case CultivateSkill::霰弹飞剑: return BulletType::霰弹枪子弹;
    case CultivateSkill::狙击飞剑: return BulletType::狙击枪子弹;
    case CultivateSkill::机枪飞剑: return BulletType::七点六二子弹;
    // A skill not listed above gets the raw value 0.
    default: return static_cast<BulletType>(0);
  }
}

}  // namespace

GunItemData::GunItemData() {
  itemIndex = -1;
  itemName = "无武器";
  itemType = ItemType::无;
}

GunItemData::GunItemData(std::string_view index, std::string name, std::string_view iType, std::string_view pri,
                         std::string_view dam, std::string_view speed, std::string_view dis, std::string_view bType,
                         std::string_view saveBullets, int /*skin*/, std::string_view /*skinChoose*/, int dur) {
  ReadBaseText(index, std::move(name), iType, pri);
  damage = ParseItemInt(dam, "damage");
  shotSpeed = ParseItemInt(speed, "shotSpeed");
  shotDis = ParseItemInt(dis, "shotDis");
  bulletType = static_cast<BulletType>(ParseItemInt(bType, "bulletType"));
  saveBulletsNum = ParseItemInt(saveBullets, "saveBulletsNum");
  // Needs the index that ReadBaseText has just set. IsEmpty() holds for index 0 as well as -1, so
  // dur is dropped for both.
  durability = IsEmpty() ? 0 : dur;
}

// itemIndex and itemType keep the base default 0, so IsEmpty() is true for a sword record.
GunItemData::GunItemData(CultivateSkill skill, int dam, int speed, int dis)
    : damage(dam), shotSpeed(speed), shotDis(dis), bulletType(SwordBullet(skill)) {
  itemName = std::string(CultivateSkillName(skill));
}

nlohmann::ordered_json GunItemData::ToJson() const {
  nlohmann::ordered_json json = ItemDataBase::ToJson();
  json["damage"] = damage;
  json["shotSpeed"] = shotSpeed;
  json["shotDis"] = shotDis;
  json["bulletType"] = static_cast<int>(bulletType);
  json["saveBulletsNum"] = saveBulletsNum;
  return json;
}

GunItemData GunItemData::FromJson(const nlohmann::ordered_json& object) {
  GunItemData gun;
  // Takes durability from the file even for index -1, unlike the row constructor.
  gun.ReadBaseFields(object);
  gun.damage = ReadJsonInt(object, "damage");
  gun.shotSpeed = ReadJsonInt(object, "shotSpeed");
  gun.shotDis = ReadJsonInt(object, "shotDis");
  gun.bulletType = static_cast<BulletType>(ReadJsonInt(object, "bulletType"));
  gun.saveBulletsNum = ReadJsonInt(object, "saveBulletsNum");
  return gun;
}
