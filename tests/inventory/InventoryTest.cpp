/*
 * Boots the scene, empties the loadout and gives the cases short ways to make records, open the
 * screen and find what it shows. Records are shared pointers and are looked up by address, so a
 * case keeps the pointer that Item or AddToBackpack returned and passes it to EntryOf, whose
 * result goes on to Choose. The adders change only the loadout, so the panel has to be opened or
 * redrawn afterwards. The level pointer is null until StartLevel has run, and ItemsOnTheGround
 * needs it.
 */
#include "inventory/InventoryTest.h"

#include <algorithm>

#include "combat/Player.h"
#include "combat/RewardProp.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "items/ItemDicManager.h"
#include "ui/Button.h"
#include "ui/Text.h"

// Clearing comes last because it works through the item catalogue and the game manager of the
// booted scene.
void InventoryTest::SetUp() {
  MainSceneTest::SetUp();
  Boot();
  ClearInventory();
}

void InventoryTest::TearDown() {
  // The level goes away with the scene, so the pointer to it is dropped first.
  level_ = nullptr;
  MainSceneTest::TearDown();
}

std::shared_ptr<ItemDataBase> InventoryTest::Item(int index, int durability) {
  const ItemDicManager& dic = *ItemDicManager::instance;
  ItemDataBase base;
  base.itemIndex = index;
  // An index that is not in the catalogue throws here, so a mistyped one fails at once.
  base.itemType = dic.itemTypeDic.at(index);
  base.durability = durability;
  return dic.ReviveDataFromBase(base, IsGunType(base.itemType));
}

std::shared_ptr<ItemDataBase> InventoryTest::AddToBackpack(int index) {
  gm().loadout.backpackItems.push_back(Item(index));
  return gm().loadout.backpackItems.back();
}

std::shared_ptr<ItemDataBase> InventoryTest::AddToWarehouse(int index) {
  gm().loadout.wareHourseItems.push_back(Item(index));
  return gm().loadout.wareHourseItems.back();
}

void InventoryTest::ClearInventory() {
  const ItemDicManager& dic = *ItemDicManager::instance;
  // Empty slots get the record for index -1 and not null, because callers ask the record itself
  // whether it is empty.
  gm().loadout.nowUseMainWeapon = dic.GetGunByIndex(-1);
  gm().loadout.nowUseSupWeapon = dic.GetGunByIndex(-1);
  gm().loadout.nowUseHandGun = dic.GetGunByIndex(-1);
  gm().loadout.nowUseHeadArmor = dic.GetArmorByIndex(-1);
  gm().loadout.nowUseBodyArmor = dic.GetArmorByIndex(-1);
  gm().loadout.backpackItems.clear();
  gm().loadout.wareHourseItems.clear();
}

void InventoryTest::Open(BP_PanelType mode) {
  PanelManager::instance->OpenPanel(mode, PanelType::BackpackPanel, false);
  Frames(1);
}

// The list must outlive its use by the screen, which removes what is taken from this very list.
void InventoryTest::OpenLoot(ItemList& loot) {
  PanelManager::instance->OpenPanel(loot, BP_PanelType::背包和敌方背包, PanelType::BackpackPanel, false);
  Frames(1);
}

PropItem* InventoryTest::EntryOf(const std::shared_ptr<ItemDataBase>& record) {
  std::vector<PropItem*> all;
  // Passing true brings in inactive objects too, so entries in a hidden column are found. Those
  // already being destroyed are skipped below.
  panel().gameObject().GetComponentsInChildren<PropItem>(all, true);
  for (PropItem* e : all)
    if (e->thisData == record && !e->IsDestroying()) return e;
  return nullptr;
}

NowUsePropItem* InventoryTest::SlotEntry(NowEquipType slot) {
  switch (slot) {
    case NowEquipType::主武器: return panel().mainWeaponItemNow;
    case NowEquipType::副武器: return panel().supWeaponItemNow;
    case NowEquipType::手枪: return panel().handgunItemNow;
    case NowEquipType::头盔: return panel().headArmorItemNow;
    case NowEquipType::防弹衣: return panel().bodyArmorItemNow;
  }
  return nullptr;
}

void InventoryTest::Choose(PropItem* entry) {
  // A failed ASSERT leaves only this function, so the calling test carries on with no details
  // shown.
  ASSERT_NE(entry, nullptr);
  details().OpenShowPanel(entry, PanelType::BackpackPanel);
  if (details().closeBtn && details().closeBtn->onClick.listenerCount() == 0) Frames(1);  // its first frame wires the buttons
}

std::string InventoryTest::ShownButtons() {
  const std::pair<const char*, engine::ui::Button*> buttons[] = {
      {"Main", details().equipOrChangeMain}, {"Sup", details().equipOrChangeSup}, {"Use", details().useBtn},
      {"Remove", details().removeEqui},      {"ToBP", details().setToBP},         {"ToWH", details().setToWH},
      {"Ammo", details().buyBullet},         {"Sell", details().sell},            {"Discard", details().discard}};
  // With the first and the last two buttons active, for example, the result is "Main Sell
  // Discard".
  std::string shown;
  for (const auto& [name, b] : buttons)
    if (b && b->gameObject().activeSelf()) shown += (shown.empty() ? "" : " ") + std::string(name);
  return shown;
}

std::string InventoryTest::Caption(engine::ui::Button* button) {
  return button->gameObject().GetChild(0)->GetComponent<engine::ui::Text>()->text;
}

std::vector<int> InventoryTest::EntryIndices(engine::GameObject* grid) {
  std::vector<int> out;
  // Only direct children are read, in grid order, so callers can compare the order as well as the
  // contents.
  for (size_t i = 0; i < grid->childCount(); ++i)
    if (auto* e = grid->GetChild(i)->GetComponent<PropItem>(); e && !grid->GetChild(i)->IsDestroying())
      out.push_back(e->thisData->itemIndex);
  return out;
}

std::vector<int> InventoryTest::Indices(const ItemList& list) {
  std::vector<int> out;
  for (const auto& item : list) out.push_back(item->itemIndex);
  return out;
}

Player& InventoryTest::StartLevel(MapType type) {
  engine::GameObject* root = engine::GameObject::Create("TestLevel");
  auto* level = root->AddComponent<Dark_Level>();
  level->thisMapType = type;
  level->enemyPointsParent = &engine::GameObject::Create("EnemyPoints", root)->transform();
  level->boxPointsParent = &engine::GameObject::Create("BoxPoints", root)->transform();
  engine::GameObject* starts = engine::GameObject::Create("OriginalPoints", root);
  // The single start point keeps its default position, which puts the player at the origin.
  engine::GameObject::Create("P0", starts);
  level->originalPointsParent = &starts->transform();
  level->enemyInsT = &engine::GameObject::Create("EnemyInsT", root)->transform();
  level->boxInsT = &engine::GameObject::Create("BoxInsT", root)->transform();
  level->propInsT = &engine::GameObject::Create("PropInsT", root)->transform();
  level_ = level;
  // The parents are all assigned before this first frame, and InitLevel must have made the player
  // before it is dereferenced below.
  Frames(1);
  level->InitLevel();
  Frames(1);
  return *level->m_player;
}

size_t InventoryTest::ItemsOnTheGround() {
  std::vector<RewardProp*> props;
  level_->propInsT->gameObject().GetComponentsInChildren<RewardProp>(props, true);
  return props.size();
}
