#pragma once
#include <string>
#include <string_view>

#include "items/ItemDataBase.h"

class ArmorItemData : public ItemDataBase {
 public:
  // The empty armour of an empty slot: index -1, "无护甲".
  ArmorItemData();
  // A catalogue row (ItemDataError if a text is no decimal integer); index -1 gets durability 0.
  ArmorItemData(std::string_view index, std::string name, std::string_view iType, std::string_view pri,
                std::string_view level, int dur);
  // A copy is always a fresh armour: durability 400 whatever the source's wear
  // (0 for the empty armour, which is no armour).
  // Whoever needs the wear back sets it afterwards (the catalogue's revive does).
  ArmorItemData(const ArmorItemData& other);
  ArmorItemData(ArmorItemData&&) = default;
  // Assignment would have to choose between the copy's fresh durability and the
  // source's; records are handed around by pointer instead.
  ArmorItemData& operator=(const ArmorItemData&) = delete;
  ArmorItemData& operator=(ArmorItemData&&) = default;

  nlohmann::ordered_json ToJson() const override;
  // A record of the catalogue file; throws ItemDataError naming the key at fault.
  static ArmorItemData FromJson(const nlohmann::ordered_json& object);

  static constexpr int kFullDurability = 400;

  int defendLevel = 0;  // 0–5; helmet and body armour add up
};
