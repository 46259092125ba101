#pragma once
#include <string>
#include <string_view>

#include "items/ItemDataBase.h"

class BulletItemData : public ItemDataBase {
 public:
  BulletItemData() = default;
  // A catalogue row (ItemDataError if a text is no decimal integer). The calibre
  // follows from the name, one of the five display names; any other name reports
  // "类型错误" and leaves bulletType 0.
  BulletItemData(std::string_view index, std::string name, std::string_view iType, std::string_view pri,
                 std::string_view num);
  // Copies everything; durability is 1.
  BulletItemData(const BulletItemData& other);
  BulletItemData(BulletItemData&&) = default;
  BulletItemData& operator=(const BulletItemData&) = delete;
  BulletItemData& operator=(BulletItemData&&) = default;

  nlohmann::ordered_json ToJson() const override;
  // A record of the catalogue file; throws ItemDataError naming the key at fault.
  static BulletItemData FromJson(const nlohmann::ordered_json& object);

  int saveNum = 0;  // rounds added to the stock on use
  BulletType bulletType = static_cast<BulletType>(0);
};
