#pragma once
// The catalogue tool's work: reads the designer's tables (one CSV per kind of item
// and one of gun skins), checks them, and fills the catalogue's root record with the
// authoring operations; checks the two loot filters against it; writes the file.
// Every refusal is a CatalogueFault naming file, row and column.
#include <filesystem>
#include <string>
#include <string_view>

#include "items/ItemDataDicCreater.h"

class CatalogueBuilder {
 public:
  // The files below the tables folder.
  static constexpr std::string_view kGunTable = "guns.csv";
  static constexpr std::string_view kArmorTable = "armours.csv";
  static constexpr std::string_view kBulletTable = "ammo.csv";
  static constexpr std::string_view kHealTable = "heals.csv";
  static constexpr std::string_view kSellTable = "sells.csv";
  static constexpr std::string_view kGunSkinTable = "gunskins.csv";
  static constexpr std::string_view kNormalFilter = "DarkLevelNormalFilter.json";
  static constexpr std::string_view kHardFilter = "DarkLevelHardFilter.json";

  // Throws CatalogueFault at the first fault.
  static ItemDataDicCreater Build(const std::filesystem::path& tablesDir);
  // The catalogue file's text: one record per line, lists in file order.
  static std::string FileText(const ItemDataDicCreater& catalogue);
};
