/*
 * Reads the game's item and gun-skin records from JSON and uses them to turn one rule entry into
 * many plain ones. Load reads the file and hands its text to Parse, which checks every field it
 * needs and keeps plain copies, so the JSON tree is gone afterwards. Expand first collects a row
 * of placeholder values per record, then fills a copy of the rule from each row. Malformed records
 * and unusable paths end in an ArtError that names their place.
 */
#include "Catalogue.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ArtError.h"
#include "ArtPath.h"

namespace art {
namespace {

using Json = nlohmann::json;

// The thirteen item lists of the catalogue file, in the catalogue's own order.
constexpr std::string_view kItemLists[] = {
    "AR_GunItemDatas",   "SG_GunItemDatas",   "HG_GunItemDatas", "RF_GunItemDatas", "CBG_GunItemDatas",
    "SMG_GunItemDatas",  "LMG_GunItemDatas",  "SAR_GunItemDatas", "HA_ArmorItemDatas", "BA_ArmorItemDatas",
    "bulletItemDatas",   "healItemDatas",     "sellItemDatas",
};
constexpr std::string_view kSkinList = "gunSkinDatas";

// Icon folders below 物品Icon by item kind, as the catalogue's icon lookup forms them.
constexpr std::pair<int, std::string_view> kTypeFolders[] = {
    {1, "突击步枪"}, {2, "霰弹枪"}, {3, "手枪"},   {4, "栓动步枪"}, {5, "卡宾枪"},   {6, "冲锋枪"},   {7, "轻机枪"},
    {8, "射手步枪"}, {11, "头盔"},  {12, "防弹衣"}, {13, "子弹"},    {14, "药品"},     {21, "换金道具"},
};

const Json& Field(const Json& record, std::string_view key, const std::string& where) {
  const auto it = record.find(key);
  if (it == record.end()) throw ArtError(where + ": the field \"" + std::string(key) + "\" is missing");
  return *it;
}

int IntField(const Json& record, std::string_view key, const std::string& where) {
  const Json& value = Field(record, key, where);
  // A number written with a fraction, even 3.0, is not an integer to the JSON library and is
  // refused.
  if (!value.is_number_integer()) throw ArtError(where + ": the field \"" + std::string(key) + "\" is not an integer");
  return value.get<int>();
}

std::string TextField(const Json& record, std::string_view key, const std::string& where) {
  const Json& value = Field(record, key, where);
  if (!value.is_string()) throw ArtError(where + ": the field \"" + std::string(key) + "\" is not a text");
  return value.get<std::string>();
}

// The list called name, checked to be a list of records; an absent list is empty.
const Json& RecordList(const Json& root, std::string_view name, const std::string& file) {
  // Static because the function returns a reference: a local empty array would be gone before the
  // caller could use it.
  static const Json empty = Json::array();
  const auto it = root.find(name);
  if (it == root.end()) return empty;
  if (!it->is_array()) throw ArtError(file + ": \"" + std::string(name) + "\" is not a list");
  for (const Json& record : *it)
    if (!record.is_object()) throw ArtError(file + ": \"" + std::string(name) + "\" holds something that is no record");
  return *it;
}

std::string Replace(std::string text, std::string_view placeholder, std::string_view value) {
  const std::string token = "{" + std::string(placeholder) + "}";
  // The search goes on behind the inserted value, so a value that holds the token itself is not
  // replaced again, which could otherwise loop forever.
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
    text.replace(at, token.size(), value);
  return text;
}

}  // namespace

Catalogue Catalogue::Load(const std::filesystem::path& file) {
  const std::string name = ArtPath::ToUtf8(file);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ArtError("the catalogue " + name + " cannot be read (does the file exist?)");
  std::ostringstream text;
  // An empty file gives an empty text, which Parse then reports as invalid JSON.
  text << in.rdbuf();
  return Parse(text.str(), name);
}

Catalogue Catalogue::Parse(std::string_view json, const std::string& fileName) {
  Json root;
  try {
    root = Json::parse(json);
  } catch (const Json::parse_error& e) {
    throw ArtError("the catalogue " + fileName + " is not valid JSON: " + e.what());
  }
  // The root record may stand alone or under its class name.
  if (root.is_object() && root.contains("ItemDataDicCreater")) root = root["ItemDataDicCreater"];
  // Runs after the unwrapping, so it also catches a class name whose value is no record.
  if (!root.is_object()) throw ArtError("the catalogue " + fileName + " does not hold a record");

  Catalogue catalogue;
  catalogue.file_ = fileName;
  for (std::string_view list : kItemLists) {
    const Json& records = RecordList(root, list, fileName);
    for (std::size_t i = 0; i < records.size(); ++i) {
      const std::string where = fileName + " " + std::string(list) + "[" + std::to_string(i) + "]";
      // Braced initialisers are evaluated from left to right, so with several bad fields the
      // message names the first in this order.
      Item item{IntField(records[i], "itemIndex", where), IntField(records[i], "itemType", where),
                TextField(records[i], "itemName", where)};
      // Only this list must carry rareLevel. Each level is kept once, in order of first
      // appearance: 3, 1, 3 gives 3, 1.
      if (list == "sellItemDatas") {
        const int rare = IntField(records[i], "rareLevel", where);
        if (std::find(catalogue.rareLevels_.begin(), catalogue.rareLevels_.end(), rare) == catalogue.rareLevels_.end())
          catalogue.rareLevels_.push_back(rare);
      }
      catalogue.items_.push_back(std::move(item));
    }
  }
  const Json& skins = RecordList(root, kSkinList, fileName);
  for (std::size_t i = 0; i < skins.size(); ++i) {
    const std::string where = fileName + " " + std::string(kSkinList) + "[" + std::to_string(i) + "]";
    catalogue.gunSkins_.push_back(
        {IntField(skins[i], "gunIndex", where), IntField(skins[i], "skinIndex", where), TextField(skins[i], "skinName", where)});
  }
  return catalogue;
}

// These names must match the field names that Expand fills in. A name added only here would pass
// the list's check and then stay unfilled in the path. An unknown or empty rule gives an empty
// list, which ArtList relies on.
std::vector<std::string_view> Catalogue::Placeholders(std::string_view rule) {
  if (rule == "item") return {"folder", "itemName", "itemIndex"};
  if (rule == "gun-skin") return {"skinName", "gunIndex", "skinIndex"};
  if (rule == "rare-level") return {"rareLevel"};
  return {};
}

// An empty result means the kind is not in the table; Expand turns that into an error.
std::string_view Catalogue::TypeFolder(int itemType) {
  for (const auto& [type, folder] : kTypeFolders)
    if (type == itemType) return folder;
  return {};
}

std::vector<ArtEntry> Catalogue::Expand(const ArtEntry& rule) const {
  // Each record gives its values for the rule's placeholders and the name that labels it.
  struct Values {
    // The keys are views of string literals, so they outlive the rows.
    std::map<std::string_view, std::string> fields;
    std::string what;
  };
  std::vector<Values> rows;
  if (rule.each == "item") {
    for (const Item& item : items_) {
      const std::string_view folder = TypeFolder(item.itemType);
      // Stops the whole expansion, even when the rule's path does not use {folder}.
      if (folder.empty())
        throw ArtError(file_ + ": item " + std::to_string(item.itemIndex) + " has the kind " +
                       std::to_string(item.itemType) + ", which has no icon folder");
      rows.push_back({{{"folder", std::string(folder)}, {"itemName", item.itemName},
                       {"itemIndex", std::to_string(item.itemIndex)}},
                      "item " + std::to_string(item.itemIndex) + " \"" + item.itemName + "\""});
    }
  } else if (rule.each == "gun-skin") {
    for (const GunSkin& skin : gunSkins_)
      rows.push_back({{{"skinName", skin.skinName}, {"gunIndex", std::to_string(skin.gunIndex)},
                       {"skinIndex", std::to_string(skin.skinIndex)}},
                      "gun skin \"" + skin.skinName + "\""});
  } else if (rule.each == "rare-level") {
    for (int rare : rareLevels_) rows.push_back({{{"rareLevel", std::to_string(rare)}}, "rarity " + std::to_string(rare)});
  } else {
    throw ArtError(rule.Where() + ": no catalogue records are called \"" + rule.each + "\"");
  }

  std::vector<ArtEntry> entries;
  for (const Values& row : rows) {
    // The copy keeps the kind, size, file and line, so later messages about a made entry still
    // name the rule's line.
    ArtEntry entry = rule;
    // Marks the entry as plain; ArtGenerator::Write refuses any entry whose rule is still set.
    entry.each.clear();
    // Fills path and label alike: for level 3, "rare/{rareLevel}" becomes "rare/3", and a label
    // "{rareLevel}" becomes "3".
    for (const auto& [placeholder, value] : row.fields) {
      entry.path = Replace(entry.path, placeholder, value);
      entry.label = Replace(entry.label, placeholder, value);
    }
    // The path was checked as a pattern when the list was read, but a record's text can bring in
    // characters or segments no file name may hold, so the finished path is checked again.
    if (const char* fault = ArtPath::Fault(entry.path))
      throw ArtError(rule.Where() + ": " + file_ + " " + row.what + " makes the path \"" + entry.path + "\": " + fault);
    if (entry.label.empty()) entry.label = ArtPath::LastSegment(entry.path);
    entries.push_back(std::move(entry));
  }
  // Two records may give the same path here; ArtGenerator::Expand keeps the first of them.
  return entries;
}

}  // namespace art
