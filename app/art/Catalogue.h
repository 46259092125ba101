#pragma once
// The item catalogue as the art tool sees it: the names that build icon paths.
// A list line with `each=` expands over these records (one icon per item, one
// per gun skin, one badge per rarity level).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ArtEntry.h"

namespace art {

class Catalogue {
 public:
  struct Item {
    int itemIndex = 0;
    int itemType = 0;
    std::string itemName;
  };
  struct GunSkin {
    int gunIndex = 0;
    int skinIndex = 0;
    std::string skinName;
  };

  // Reads the catalogue file; a missing or malformed file is an ArtError naming it.
  static Catalogue Load(const std::filesystem::path& file);
  static Catalogue Parse(std::string_view json, const std::string& fileName);

  // The placeholders a path may use with `each=rule`; empty for an unknown rule.
  static std::vector<std::string_view> Placeholders(std::string_view rule);
  // The icon folder of an item kind below 物品Icon ("栓动步枪" for sniper rifles); "" for none.
  static std::string_view TypeFolder(int itemType);

  // One entry per record the rule walks, placeholders filled in, in catalogue order.
  // A name that would make a bad path is an ArtError naming the record.
  std::vector<ArtEntry> Expand(const ArtEntry& rule) const;

  const std::vector<Item>& items() const { return items_; }
  const std::vector<GunSkin>& gunSkins() const { return gunSkins_; }
  const std::vector<int>& rareLevels() const { return rareLevels_; }

 private:
  std::string file_;
  std::vector<Item> items_;
  std::vector<GunSkin> gunSkins_;
  std::vector<int> rareLevels_;  // distinct, in first-seen order
};

}  // namespace art
