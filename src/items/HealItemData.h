#pragma once
#include <string>
#include <string_view>

#include "items/ItemDataBase.h"

class HealItemData : public ItemDataBase {
 public:
  HealItemData() = default;
  // A catalogue row (ItemDataError if a text is no decimal integer); durability 1.
  HealItemData(std::string_view index, std::string name, std::string_view iType, std::string_view pri,
               std::string_view num);
  // Copies everything; durability is 1.
  HealItemData(const HealItemData& other);
  HealItemData(HealItemData&&) = default;
  HealItemData& operator=(const HealItemData&) = delete;
  HealItemData& operator=(HealItemData&&) = default;

  nlohmann::ordered_json ToJson() const override;
  // A record of the catalogue file; throws ItemDataError naming the key at fault.
  static HealItemData FromJson(const nlohmann::ordered_json& object);

  int healNum = 0;  // passed to the player's heal
};
