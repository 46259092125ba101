// pawstrike-catalogue: builds the item catalogue file from the designer's tables,
// and shows any item as the game sees it.
//   pawstrike-catalogue build [--tables DIR] [--out FILE]
//   pawstrike-catalogue show INDEX
// Exit codes: 0 done, 1 a fault in the data, 2 a wrong command line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "items/CatalogueAssets.h"
#include "items/CatalogueBuilder.h"
#include "items/CatalogueFault.h"
#include "items/ItemDicManager.h"
#include "items/ItemFields.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOk = 0;
constexpr int kDataFault = 1;
constexpr int kUsage = 2;

// Returns the exit code so that callers can report and leave in one statement. With an empty
// problem only the usage text is printed.
int Usage(const std::string& problem) {
  if (!problem.empty()) std::cerr << "pawstrike-catalogue: " << problem << "\n";
  std::cerr << "usage: pawstrike-catalogue build [--tables DIR] [--out FILE]\n"
               "       pawstrike-catalogue show INDEX\n"
               "The tables default to <assets>/data, the output to <assets>/data/ItemDataDic.json;\n"
               "<assets> is PAWSTRIKE_ASSETS or the source tree's assets folder.\n";
  return kUsage;
}

// Writes beside the target and renames, so that a reader never sees half a file
// (several build folders may run the tool on one source tree).
bool WriteWhole(const fs::path& out, const std::string& text) {
  // The suffix is added to the full target path, so the temporary file lies in the same folder and
  // the rename stays within one file system. The random number keeps tools running at the same
  // time from sharing a temporary file.
  const fs::path temp = out.string() + ".tmp" + std::to_string(std::random_device{}());
  {
    // The inner block closes the file before the rename, which some platforms refuse while it is
    // open.
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    file << text;
    // Text may still sit in the stream's buffer after <<. Flushing here brings a write error, such
    // as a full disk, to light, where the destructor would swallow it.
    if (!file.flush()) return false;
  }
  std::error_code ec;
  fs::rename(temp, out, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

int Build(const std::vector<std::string_view>& args) {
  fs::path tables = AssetsRoot() / "data";
  fs::path out = AssetsRoot() / kCatalogueFile;
  // Options come in pairs of name and value. A name left without a value is reported as such
  // before it is looked up, so even an unknown last option gets "needs a value".
  for (size_t i = 0; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return Usage(std::string(args[i]) + " needs a value");
    if (args[i] == "--tables") tables = args[i + 1];
    else if (args[i] == "--out") out = args[i + 1];
    else return Usage("unknown option " + std::string(args[i]));
  }
  try {
    // A fault in the tables throws before WriteWhole is called, so an existing output file keeps
    // its contents.
    const ItemDataDicCreater catalogue = CatalogueBuilder::Build(tables);
    if (!WriteWhole(out, CatalogueBuilder::FileText(catalogue))) {
      std::cerr << out.string() << ": cannot be written\n";
      return kDataFault;
    }
    std::cout << out.string() << ": " << catalogue.GetAllItemData().size() << " items, "
              << catalogue.gunSkinDatas.size() << " gun skins\n";
    return kOk;
  } catch (const CatalogueFault& fault) {
    std::cerr << fault.what() << "\n";
    return kDataFault;
  }
}

// The type must be the one itemTypeDic holds for this index, as it alone picks the getter. Types
// not tested here go to GetSellByIndex.
std::shared_ptr<ItemDataBase> CopyOf(const ItemDicManager& catalogue, int index, ItemType type) {
  if (IsGunType(type)) return catalogue.GetGunByIndex(index);
  if (type == ItemType::防弹头盔 || type == ItemType::防弹衣) return catalogue.GetArmorByIndex(index);
  if (type == ItemType::子弹) return catalogue.GetBulletByIndex(index);
  if (type == ItemType::回复药) return catalogue.GetHealByIndex(index);
  return catalogue.GetSellByIndex(index);
}

int Show(std::string_view indexText) {
  // Checked before parsing, so that malformed text ends as a wrong command line and not as a fault
  // in the data.
  if (!IsDecimalInt(indexText)) return Usage("INDEX must be a decimal integer");
  const int index = ParseItemInt(indexText, "INDEX");
  // Not named again, but it is constructed before the GameObject is created and lives until Show
  // returns.
  engine::World world;
  auto* catalogue = engine::GameObject::Create("ItemDicManager")->AddComponent<ItemDicManager>();
  // Comes before the lookup, so a catalogue that did not load is not reported as a missing index.
  if (!catalogue->LoadError().empty()) {
    std::cerr << catalogue->LoadError() << "\n";
    return kDataFault;
  }
  const auto kind = catalogue->itemTypeDic.find(index);
  if (kind == catalogue->itemTypeDic.end()) {
    std::cerr << "no item has index " << index << "\n";
    return kDataFault;
  }
  std::cout << "name: " << catalogue->GetItemName(index, false) << "\n"
            << "icon: " << catalogue->TryToFindItemImg(index, false) << "\n"
            << "json: " << CopyOf(*catalogue, index, kind->second)->ToJson().dump() << "\n";
  // An item without an entry in gunSkinFindDic prints no skin lines, and that is no error.
  if (const auto skins = catalogue->gunSkinFindDic.find(index); skins != catalogue->gunSkinFindDic.end())
    for (const auto& [skinIndex, skin] : skins->second)
      std::cout << "skin " << skinIndex << ": " << skin.skinName << "  枪皮Icon/" << skin.skinName << "\n";
  return kOk;
}

}  // namespace

int main(int argc, char** argv) {
  // The views point into argv, whose strings last for the whole run, so nothing is copied.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("");
  if (args[0] == "build") return Build({args.begin() + 1, args.end()});
  // Needs exactly one index: show alone, or with two values, falls through to the usage text and
  // exit code 2.
  if (args[0] == "show" && args.size() == 2) return Show(args[1]);
  return Usage("unknown command line");
}
