#pragma once
#include <string>
#include <string_view>

#include "items/ItemDataBase.h"

class GunItemData : public ItemDataBase {
 public:
  // The empty weapon of an empty slot: index -1, "无武器", no calibre.
  GunItemData();
  // A catalogue row: the text arguments are decimal integers (ItemDataError if not).
  // skin and skinChoose are accepted and ignored. An index of -1 gets durability 0.
  GunItemData(std::string_view index, std::string name, std::string_view iType, std::string_view pri,
              std::string_view dam, std::string_view speed, std::string_view dis, std::string_view bType,
              std::string_view saveBullets, int skin, std::string_view skinChoose, int dur);
  // The weapon record of a flying-sword skill, named after the skill.
  GunItemData(CultivateSkill skill, int dam, int speed, int dis);
  // Copies all ten fields, durability included.
  GunItemData(const GunItemData&) = default;
  GunItemData(GunItemData&&) = default;
  GunItemData& operator=(const GunItemData&) = default;
  GunItemData& operator=(GunItemData&&) = default;

  nlohmann::ordered_json ToJson() const override;
  // A record of the catalogue file; throws ItemDataError naming the key at fault.
  static GunItemData FromJson(const nlohmann::ordered_json& object);

  int damage = 0;
  int shotSpeed = 0;  // shots per second
  int shotDis = 0;
  BulletType bulletType = BulletType::无;
  int saveBulletsNum = 0;  // magazine size
};
