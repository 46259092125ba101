#pragma once
#include <string>
#include <string_view>

#include "items/ItemDataBase.h"

class SellItemData : public ItemDataBase {
 public:
  SellItemData() = default;
  // A catalogue row (ItemDataError if a text is no decimal integer); durability 1.
  SellItemData(std::string_view index, std::string name, std::string_view iType, std::string_view pri,
               std::string_view rareStr);
  // Copies everything; durability is 1.
  SellItemData(const SellItemData& other);
  SellItemData(SellItemData&&) = default;
  SellItemData& operator=(const SellItemData&) = delete;
  SellItemData& operator=(SellItemData&&) = default;

  nlohmann::ordered_json ToJson() const override;
  // A record of the catalogue file; throws ItemDataError naming the key at fault.
  static SellItemData FromJson(const nlohmann::ordered_json& object);

  int rareLevel = 0;  // rarity tier; picks the badge "RareIcon/" + tier
};
