// Any bytes as the built catalogue (ItemDataDic.json): read into the item
// database, which then answers the loot draws, or refused with one line naming
// the fault; never a crash. A catalogue that was read writes back to a file
// that reads the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "items/CatalogueBuilder.h"
#include "items/ItemDicManager.h"
#include "items/ItemFields.h"
#include "resources/JsonFile.h"

namespace {

void Draw(const ItemDicManager& items) {
  (void)items.RandomGetGun();
  (void)items.RandomGetHeadArmor();
  (void)items.RandomGetBodyArmor();
  (void)items.RandomGetHeal();
  (void)items.RandomGetBullet();
  (void)items.RandomGetSell();
  for (const auto& [index, type] : items.itemTypeDic) (void)items.TryToFindItemImg(index, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::World* world = new engine::World();
  engine::Log::SetEcho(false);
  nlohmann::ordered_json root;
  std::string error;
  if (!engine::JsonFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "ItemDataDic.json", root,
                               error))
    return 0;
  std::shared_ptr<ItemDataDicCreater> read;
  try {
    read = std::make_shared<ItemDataDicCreater>(ItemDataDicCreater::FromJson(root));
  } catch (const ItemDataError& e) {
    if (std::string_view(e.what()).empty()) __builtin_trap();
    return 0;
  }
  const std::string text = CatalogueBuilder::FileText(*read);
  if (CatalogueBuilder::FileText(ItemDataDicCreater::FromJson(nlohmann::ordered_json::parse(text))) != text)
    __builtin_trap();  // written and read back, the catalogue changed
  world->BeginBuild();  // the fields are set before Awake, as the scene does
  engine::GameObject* holder = engine::GameObject::Create("ItemDicManager");
  auto* items = holder->AddComponent<ItemDicManager>();
  items->dataBase = read;
  world->EndBuild();
  if (items->LoadError().empty()) Draw(*items);
  world->DestroyImmediate(holder);
  engine::Log::ClearCaptured();
  return 0;
}
