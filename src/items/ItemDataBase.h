#pragma once
// The base of every item record. Owned items are separate copies of catalogue
// records, handed out as shared pointers; lists find and remove them by identity,
// so records have no equality.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "items/ItemEnums.h"

class ItemDataBase {
 public:
  // All fields zero, no name.
  ItemDataBase() = default;
  // Copies the five base fields (of any kind of record).
  ItemDataBase(const ItemDataBase&) = default;
  ItemDataBase(ItemDataBase&&) = default;
  ItemDataBase& operator=(const ItemDataBase&) = default;
  ItemDataBase& operator=(ItemDataBase&&) = default;
  virtual ~ItemDataBase() = default;

  // The saved form: the public fields of the record's own class, no type tag.
  virtual nlohmann::ordered_json ToJson() const;
  // A saved record read back as a base record: the five base keys are required,
  // every other key is ignored. Throws ItemDataError naming the key at fault.
  static ItemDataBase FromJson(const nlohmann::ordered_json& object);

  // An empty slot's record: the catalogue's reserved -1, or a record never filled (0).
  bool IsEmpty() const { return itemIndex == -1 || itemIndex == 0; }

  int itemIndex = 0;
  std::string itemName;
  ItemType itemType = static_cast<ItemType>(0);
  int price = 0;
  int durability = 0;

 protected:
  void ReadBaseFields(const nlohmann::ordered_json& object);
  // The base fields of a catalogue row; ItemDataError if a text is no decimal integer.
  void ReadBaseText(std::string_view index, std::string name, std::string_view iType, std::string_view pri);
};

// A list of items: a backpack, the warehouse, a container's contents.
using ItemList = std::vector<std::shared_ptr<ItemDataBase>>;
