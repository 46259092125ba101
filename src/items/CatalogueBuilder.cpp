/*
 * Turns a folder of CSV tables into a filled catalogue and renders that catalogue as JSON text.
 * Builder takes the five item tables through one shared path: check the header, parse and
 * range-check the numbers, check index and name, then append the record. Along the way it
 * remembers each index and name with its place. The skin table and the two loot filters are
 * checked against the remembered indices, so they must come after the items. The first fault
 * throws a CatalogueFault and ends the build, so no partly filled catalogue is returned.
 */
#include "items/CatalogueBuilder.h"

#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "items/CatalogueFault.h"
#include "items/CsvTable.h"
#include "items/FilterTokens.h"
#include "items/ItemFields.h"
#include "resources/JsonFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// One column of a table: its header text and, for numbers, the values allowed.
struct Column {
  // Only the name is required: a bare {"skin"} is a numeric column that accepts every int, while
  // numeric = false skips both parsing and range check.
  std::string_view name;
  bool numeric = true;
  int min = kMin;
  int max = kMax;
};

struct TableLayout {
  std::string_view file;
  std::vector<Column> columns;  // in the order of the record's text constructor
};

const Column kIndex{"itemIndex"};
const Column kName{"itemName", false};
const Column kPrice{"price", true, 0};

// Column positions matter twice: Open compares the header in this order, and Run picks cells by
// the same numbers, so skin is v[9] and durability v[11]. Moving a column here means changing both
// the table and the lambda in Run.
const TableLayout kGuns{CatalogueBuilder::kGunTable,
                      {kIndex, kName, {"itemType", true, 1, 8}, kPrice, {"damage", true, 0, 100},
                       // A rate of 0 would make the interval between shots infinite.
                       {"shotSpeed", true, 1, 100}, {"shotDis", true, 1, 10000}, {"bulletType", true, 1, 5},
                       {"saveBulletsNum", true, 1, 1000}, {"skin"}, {"skinChoose"}, {"durability", true, 1, 400}}};
const TableLayout kArmors{CatalogueBuilder::kArmorTable,
                        {kIndex, kName, {"itemType", true, 11, 12}, kPrice, {"defendLevel", true, 0, 5},
                         {"durability", true, 1, 400}}};
const TableLayout kBullets{CatalogueBuilder::kBulletTable,
                         {kIndex, kName, {"itemType", true, 13, 13}, kPrice, {"saveNum", true, 1, 10000}}};
const TableLayout kHeals{CatalogueBuilder::kHealTable,
                       {kIndex, kName, {"itemType", true, 14, 14}, kPrice, {"healNum", true, 1, 10000}}};
const TableLayout kSells{CatalogueBuilder::kSellTable,
                       {kIndex, kName, {"itemType", true, 21, 21}, kPrice, {"rareLevel", true, 1, 5}}};
// Skin 0 is the gun's own look and never a row; a lock set has room for skins up to 30.
const TableLayout kSkins{CatalogueBuilder::kGunSkinTable,
                       {{"gunIndex"}, {"skinIndex", true, 1, 30}, {"skinName", false}}};

// The kinds a loot draw asks for; a filter must name at least one of each.
constexpr RewardGetType kDrawKinds[] = {RewardGetType::枪械,   RewardGetType::护甲,   RewardGetType::头盔,
                                        RewardGetType::弹药,   RewardGetType::恢复品, RewardGetType::换金道具};

RewardGetType DrawKindOf(ItemType type) {
  switch (type) {
    case ItemType::防弹衣: return RewardGetType::护甲;
    case ItemType::防弹头盔: return RewardGetType::头盔;
    case ItemType::子弹: return RewardGetType::弹药;
    case ItemType::回复药: return RewardGetType::恢复品;
    case ItemType::换金道具: return RewardGetType::换金道具;
    default: return RewardGetType::枪械;  // only guns are left in a built catalogue
  }
}

std::string_view DrawKindText(RewardGetType kind) {
  switch (kind) {
    case RewardGetType::枪械: return "gun";
    case RewardGetType::护甲: return "body armour";
    case RewardGetType::头盔: return "helmet";
    case RewardGetType::弹药: return "ammunition";
    case RewardGetType::恢复品: return "healing item";
    case RewardGetType::换金道具: return "exchange item";
  }
  return "?";
}

// Names are icon file names, so they may not reach outside their folder.
std::string NameFault(std::string_view name) {
  if (name.empty()) return "the name is empty";
  if (name == "." || name == "..") return "\"" + std::string(name) + "\" cannot name an icon file";
  // The bytes are read as unsigned because UTF-8 bytes from 0x80 up would be negative as a signed
  // char and pass for control characters.
  for (unsigned char c : name)
    if (c < 0x20 || c == '/' || c == '\\')
      return "\"" + std::string(name) + "\" holds '/', '\\' or a control character; it names an icon file";
  return {};
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CatalogueFault(path.string(), 0, 0, "the file cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class Builder {
 public:
  explicit Builder(fs::path dir) : dir_(std::move(dir)) {}

  ItemDataDicCreater Run() {
    ReadItems(kGuns, [this](const std::vector<std::string>& c, const std::vector<int>& v, auto&&) {
      out_.SaveGunData(GunItemData(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], v[9], c[10], v[11]));
    });
    ReadItems(kArmors, [this](const std::vector<std::string>& c, const std::vector<int>& v, auto&&) {
      out_.SaveArmorData(ArmorItemData(c[0], c[1], c[2], c[3], c[4], v[5]));
    });
    ReadItems(kBullets, [this](const std::vector<std::string>& c, const std::vector<int>&, auto&& refuse) {
      // The check stands before the constructor, which would only log an unknown name and store
      // calibre 0.
      if (BulletTypeFromDisplayName(c[1]) == BulletType::无)
        refuse(2, "\"" + c[1] + "\" is none of the ammunition names 手枪子弹, 霰弹枪子弹, 7.62子弹, 狙击枪子弹, 5.56子弹");
      out_.SaveBulletData(BulletItemData(c[0], c[1], c[2], c[3], c[4]));
    });
    ReadItems(kHeals, [this](const std::vector<std::string>& c, const std::vector<int>&, auto&&) {
      out_.SaveHealData(HealItemData(c[0], c[1], c[2], c[3], c[4]));
    });
    ReadItems(kSells, [this](const std::vector<std::string>& c, const std::vector<int>&, auto&&) {
      out_.SaveSellData(SellItemData(c[0], c[1], c[2], c[3], c[4]));
    });
    // From here on items_ must be complete: skins look up their gun in it and filters look up
    // their entries.
    ReadSkins();
    CheckFilter(CatalogueBuilder::kNormalFilter);
    CheckFilter(CatalogueBuilder::kHardFilter);
    // out_ is a member, so without the move the whole catalogue would be copied.
    return std::move(out_);
  }

 private:
  struct Place {
    std::string file;
    int row = 0;
  };

  static std::string Where(const Place& p) { return p.file + " row " + std::to_string(p.row); }

  CsvTable Open(const TableLayout& layout) {
    CsvTable table = CsvTable::Read(dir_ / layout.file);
    // A missing header cell counts as an empty text, so a short header is refused at its first
    // missing column and the size check below only meets extra columns.
    for (size_t i = 0; i < layout.columns.size(); ++i) {
      const std::string_view got = i < table.header.size() ? std::string_view(table.header[i]) : "";
      if (got != layout.columns[i].name)
        throw CatalogueFault(table.file, table.headerLine, static_cast<int>(i) + 1,
                             "header \"" + std::string(got) + "\" where \"" + std::string(layout.columns[i].name) +
                                 "\" belongs");
    }
    if (table.header.size() != layout.columns.size())
      throw CatalogueFault(table.file, table.headerLine, static_cast<int>(layout.columns.size()) + 1,
                           "the header has more columns than " + std::to_string(layout.columns.size()));
    return table;
  }

  // The row's numbers by column (0 under text columns), each a decimal integer in range.
  static std::vector<int> Numbers(const CsvTable& table, const CsvTable::Row& row, const TableLayout& layout) {
    std::vector<int> values(layout.columns.size(), 0);
    for (size_t i = 0; i < layout.columns.size(); ++i) {
      const Column& col = layout.columns[i];
      if (!col.numeric) continue;
      const int column = static_cast<int>(i) + 1;
      try {
        values[i] = ParseItemInt(row.cells[i], col.name);
      } catch (const ItemDataError& e) {
        throw CatalogueFault(table.file, row.line, column, e.what());
      }
      if (values[i] < col.min || values[i] > col.max)
        throw CatalogueFault(table.file, row.line, column,
                             std::string(col.name) + ": " + row.cells[i] + " is outside " + std::to_string(col.min) +
                                 " to " + std::to_string(col.max));
    }
    return values;
  }

  template <class Append>
  void ReadItems(const TableLayout& layout, Append append) {
    const CsvTable table = Open(layout);
    for (const CsvTable::Row& row : table.rows) {
      // refuse always throws, so the code after a failed check does not run and the checks need no
      // return.
      const auto refuse = [&](int column, const std::string& message) {
        throw CatalogueFault(table.file, row.line, column, message);
      };
      const std::vector<int> values = Numbers(table, row, layout);
      // Positions 0 and 2 hold itemIndex and itemType in all five item layouts; a new item table
      // must keep them there.
      CheckIndexAndName(row, values[0], static_cast<ItemType>(values[2]), refuse, table.file);
      append(row.cells, values, refuse);
    }
  }

  template <class Refuse>
  void CheckIndexAndName(const CsvTable::Row& row, int index, ItemType type, const Refuse& refuse,
                         const std::string& file) {
    const int kind = static_cast<int>(type);
    if (index == -1) refuse(1, "itemIndex -1 is reserved for empty slots");
    // For itemType 11, index 1103 gives 1103 / 100 = 11 with remainder 3 and passes; 1100 leaves
    // remainder 0 and is refused. Negative indices fail too, since their remainder is zero or
    // below.
    if (index / 100 != kind || index % 100 < 1)
      refuse(1, "itemIndex " + std::to_string(index) + " does not follow itemType × 100 + n (n from 1 to 99) for itemType " +
                    std::to_string(kind));
    const Place here{file, row.line};
    // try_emplace leaves an existing entry alone, so on a duplicate it still holds the first use,
    // which the message names.
    if (const auto [it, added] = items_.try_emplace(index, type, here); !added)
      refuse(1, "itemIndex " + std::to_string(index) + " is already used at " + Where(it->second.second));
    const std::string& name = row.cells[1];
    if (std::string fault = NameFault(name); !fault.empty()) refuse(2, fault);
    if (const auto [it, added] = names_.try_emplace(name, here); !added)
      refuse(2, "itemName \"" + name + "\" is already used at " + Where(it->second));
  }

  void ReadSkins() {
    const CsvTable table = Open(kSkins);
    std::set<std::pair<int, int>> pairs;
    for (const CsvTable::Row& row : table.rows) {
      const auto refuse = [&](int column, const std::string& message) {
        throw CatalogueFault(table.file, row.line, column, message);
      };
      const std::vector<int> values = Numbers(table, row, kSkins);
      const auto gun = items_.find(values[0]);
      // Finding the index is not enough: an armour's index is in items_ too, so the type must also
      // be a gun's.
      if (gun == items_.end() || !IsGunType(gun->second.first))
        refuse(1, "no gun has index " + row.cells[0]);
      // The pair is the key: guns 101 and 102 may both have a skin 1, but a second row with 101
      // and 1 is refused.
      if (!pairs.emplace(values[0], values[1]).second)
        refuse(2, "gun " + row.cells[0] + " already has a skin " + row.cells[1]);
      const std::string& name = row.cells[2];
      if (std::string fault = NameFault(name); !fault.empty()) refuse(3, fault);
      // Skin names have a map of their own, so they must be unique among the skins of all guns but
      // may equal an item's name.
      if (const auto [it, added] = skinNames_.try_emplace(name, Place{table.file, row.line}); !added)
        refuse(3, "skinName \"" + name + "\" is already used at " + Where(it->second));
      GunSkinItemData skin(row.cells[0], row.cells[1]);
      skin.skinName = name;
      out_.SaveGunSkinData(skin);
    }
  }

  void CheckFilter(std::string_view fileName) {
    const fs::path path = dir_ / fileName;
    const std::string file = path.string();
    // The text is parsed as JSON first to prove its form, then walked again as tokens, because the
    // parsed tree does not carry the line and column that a fault must name.
    const std::string text = ReadText(path);
    nlohmann::ordered_json root;
    if (engine::JsonFile::Fault fault; !engine::JsonFile::Parse(text, root, fault))
      throw CatalogueFault(file, static_cast<int>(fault.line), static_cast<int>(fault.column), fault.message);
    // contains must precede root["filterIndexs"], since operator[] on a non-const object would
    // insert a missing key.
    if (!root.is_object() || root.size() != 1 || !root.contains("filterIndexs") || !root["filterIndexs"].is_array())
      throw CatalogueFault(file, 0, 0, "a filter is {\"filterIndexs\": [index, ...]} and nothing else");
    FilterTokens::Token array;
    std::set<RewardGetType> kinds;
    for (const FilterTokens::Token& entry : FilterTokens::Elements(text, array)) {
      if (!IsDecimalInt(entry.text))
        throw CatalogueFault(file, entry.line, entry.column, "entry " + entry.text + " is not a decimal integer");
      const auto item = items_.find(ParseItemInt(entry.text, "entry"));
      if (item == items_.end()) throw CatalogueFault(file, entry.line, entry.column, "no item has index " + entry.text);
      kinds.insert(DrawKindOf(item->second.first));
    }
    // An empty list passes the loop above but fails here, as the first kind, the gun, is missing.
    for (RewardGetType kind : kDrawKinds)
      if (!kinds.contains(kind))
        throw CatalogueFault(file, array.line, array.column,
                             "the filter names no " + std::string(DrawKindText(kind)) + "; every kind is drawn from it");
  }

  fs::path dir_;
  ItemDataDicCreater out_;
  std::unordered_map<int, std::pair<ItemType, Place>> items_;
  std::unordered_map<std::string, Place> names_;
  std::unordered_map<std::string, Place> skinNames_;
};

}  // namespace

ItemDataDicCreater CatalogueBuilder::Build(const std::filesystem::path& tablesDir) {
  // A new Builder per call starts with empty maps, so indices from one folder cannot clash with
  // those of another.
  return Builder(tablesDir).Run();
}

std::string CatalogueBuilder::FileText(const ItemDataDicCreater& catalogue) {
  const nlohmann::ordered_json root = catalogue.ToJson();
  std::string text = "{\n";
  size_t written = 0;
  // The outer layout is written by hand because dumping the whole root would either put everything
  // on one line or spread each record over many. Dumping each record alone keeps it on one line: a
  // list of two gives an opening bracket, two indented lines with a comma between them and a
  // closing bracket, while an empty list gives [].
  for (const auto& [key, list] : root.items()) {
    text += "  \"" + key + "\": [";
    for (size_t i = 0; i < list.size(); ++i) text += (i ? ",\n    " : "\n    ") + list[i].dump();
    text += list.empty() ? "]" : "\n  ]";
    // written counts the keys done: with five keys, the first four end in a comma and the fifth
    // does not, as JSON allows no trailing comma.
    text += ++written < root.size() ? ",\n" : "\n";
  }
  return text + "}\n";
}
