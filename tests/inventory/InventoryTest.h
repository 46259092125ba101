#pragma once
// A booted main scene with the inventory screen at hand: items made from the
// catalogue by index, the panel opened in each of its modes, entries found by
// their record, and on demand a running level with a player.
#include <memory>
#include <string>
#include <vector>

#include "combat/Dark_Level.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "inventory/BackPackPanel.h"
#include "inventory/ItemShowPanel.h"
#include "inventory/NowUsePropItem.h"
#include "support/MainSceneTest.h"

class InventoryTest : public MainSceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  GameManager& gm() { return *GameManager::instance; }
  BackPackPanel& panel() { return *PanelManager::instance->Panel<BackPackPanel>(); }
  ItemShowPanel& details() { return *panel().itemShowPanel; }

  // A fresh catalogue copy of any kind of item.
  static std::shared_ptr<ItemDataBase> Item(int index, int durability = 400);
  std::shared_ptr<ItemDataBase> AddToBackpack(int index);
  std::shared_ptr<ItemDataBase> AddToWarehouse(int index);
  // Empties every slot and both lists.
  void ClearInventory();

  void Open(BP_PanelType mode);
  void OpenLoot(ItemList& loot);
  // The entry showing record in the grid (or slot entry) that holds it; null when none does.
  PropItem* EntryOf(const std::shared_ptr<ItemDataBase>& record);
  NowUsePropItem* SlotEntry(NowEquipType slot);
  // Shows the details of an entry, with its buttons wired.
  void Choose(PropItem* entry);
  // The names of the action buttons shown, in button order, space-separated.
  std::string ShownButtons();
  std::string Caption(engine::ui::Button* button);
  // Whole grids: the records their entries show, as catalogue indices.
  static std::vector<int> EntryIndices(engine::GameObject* grid);
  static std::vector<int> Indices(const ItemList& list);

  // A running extraction level with its player at the origin.
  Player& StartLevel(MapType type = MapType::DarkZone);
  size_t ItemsOnTheGround();

  Dark_Level* level_ = nullptr;
};
