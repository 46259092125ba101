// Any bytes as a loot filter (DarkLevelNormalFilter.json): read or refused with
// the fault named, and every loot draw limited by a filter that was read gives
// an item or none; never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "items/ItemDataFilterCreater.h"
#include "items/ItemDicManager.h"
#include "items/ItemFields.h"
#include "resources/JsonFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::World* world = new engine::World();
  static ItemDicManager* items = engine::GameObject::Create("ItemDicManager")->AddComponent<ItemDicManager>();
  if (!items->LoadError().empty()) __builtin_trap();  // the shipped catalogue must load
  engine::Log::SetEcho(false);
  (void)world;
  nlohmann::ordered_json root;
  std::string error;
  if (!engine::JsonFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "f.json", root, error))
    return 0;
  ItemDataFilterCreater filter;
  try {
    filter = ItemDataFilterCreater::FromJson(root);
  } catch (const ItemDataError& e) {
    if (std::string_view(e.what()).empty()) __builtin_trap();
    return 0;
  }
  const auto& f = filter.filterIndexs;
  (void)items->RandomGetGunByFilter(f);
  (void)items->RandomGetHeadArmorByFilter(f);
  (void)items->RandomGetBodyArmorByFilter(f);
  (void)items->RandomGetHealByFilter(f);
  (void)items->RandomGetBulletByFilter(f);
  (void)items->RandomGetSellByFilter(f);
  engine::Log::ClearCaptured();
  return 0;
}
