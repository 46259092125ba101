// The inventory screen's logic: opening it on a backpack of 12 items beside a
// warehouse of 100, and each item action, each starting with the touch that
// opens the item details. The budget is 2 ms each (the screen's work in one
// frame of a phone several times slower than this machine).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "combat/Dark_Level.h"
#include "combat/Player.h"
#include "core/GameManager.h"
#include "game/MainScene.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "inventory/BackPackPanel.h"
#include "inventory/ItemShowPanel.h"
#include "inventory/NowUsePropItem.h"
#include "items/ItemDicManager.h"
#include "prefs/PlayerPrefs.h"
#include "support/CountingAllocator.h"
#include "ui/Button.h"

namespace {

std::shared_ptr<ItemDataBase> Item(int index) {
  const ItemDicManager& dic = *ItemDicManager::instance;
  ItemDataBase base;
  base.itemIndex = index;
  base.itemType = dic.itemTypeDic.at(index);
  base.durability = 400;
  return dic.ReviveDataFromBase(base, IsGunType(base.itemType));
}

// The main scene with a running level (so healing and dropping have a player),
// 12 items in the backpack and 100 in the warehouse.
class Inventory {
 public:
  Inventory() {
    engine::PlayerPrefs::OpenInMemory();
    world_ = std::make_unique<engine::World>();
    ok_ = MainScene::Build().empty();
    if (!ok_) return;
    world_->RunFrames(1);
    StartLevel();
    GameManager& gm = *GameManager::instance;
    gm.loadout.backpackItems.clear();
    gm.loadout.wareHourseItems.clear();
    const int carried[] = {102, 103, 301, 1101, 1201, 1301, 1303, 1401, 1402, 2101, 2102, 601};
    for (int index : carried) gm.loadout.backpackItems.push_back(Item(index));
    for (int i = 0; i < 100; ++i) gm.loadout.wareHourseItems.push_back(Item(i % 3 == 0 ? 101 + i % 14 : i % 3 == 1 ? 1201 + i % 9 : 2101 + i % 32));
    gm.loadout.nowUseMainWeapon = std::static_pointer_cast<GunItemData>(Item(104));
    panel().Init(BP_PanelType::背包和仓库);
    world_->RunFrames(1);
  }
  bool ok() const { return ok_; }
  BackPackPanel& panel() { return *PanelManager::instance->Panel<BackPackPanel>(); }
  ItemShowPanel& details() { return *panel().itemShowPanel; }
  GameManager& gm() { return *GameManager::instance; }

  PropItem* Entry(engine::GameObject* grid, size_t i) { return grid->GetChild(i)->GetComponent<PropItem>(); }
  // The touch on an entry, then a button of the details.
  void Act(PropItem* entry, engine::ui::Button* ItemShowPanel::*button) {
    details().OpenShowPanel(entry, PanelType::BackpackPanel);
    (details().*button)->Click();
  }

 private:
  void StartLevel() {
    engine::GameObject* root = engine::GameObject::Create("BenchLevel");
    auto* level = root->AddComponent<Dark_Level>();
    level->enemyPointsParent = &engine::GameObject::Create("EnemyPoints", root)->transform();
    level->boxPointsParent = &engine::GameObject::Create("BoxPoints", root)->transform();
    engine::GameObject* starts = engine::GameObject::Create("OriginalPoints", root);
    engine::GameObject::Create("P0", starts);
    level->originalPointsParent = &starts->transform();
    level->enemyInsT = &engine::GameObject::Create("EnemyInsT", root)->transform();
    level->boxInsT = &engine::GameObject::Create("BoxInsT", root)->transform();
    level->propInsT = &engine::GameObject::Create("PropInsT", root)->transform();
    world_->RunFrames(1);
    level->InitLevel();
    world_->RunFrames(1);
  }

  std::unique_ptr<engine::World> world_;
  bool ok_ = false;
};

void Report(benchmark::State& state, size_t allocations) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_OpenBackpackWithWarehouse(benchmark::State& state) {
  Inventory inv;
  if (!inv.ok()) return state.SkipWithError("the main scene did not start");
  bench::AllocationCounter::Reset();
  for (auto _ : state) inv.panel().Init(BP_PanelType::背包和仓库);
  Report(state, bench::AllocationCounter::Count());
}
BENCHMARK(BM_OpenBackpackWithWarehouse)->Unit(benchmark::kMillisecond);

// The first opening after start-up, when every entry widget is made from its template.
void BM_FirstOpenBackpackWithWarehouse(benchmark::State& state) {
  Inventory inv;
  if (!inv.ok()) return state.SkipWithError("the main scene did not start");
  size_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (engine::GameObject* grid : {inv.panel().backpackListT, inv.panel().wareHourseT})
      for (size_t i = grid->childCount(); i-- > 0;) engine::DestroyImmediate(grid->GetChild(i));
    bench::AllocationCounter::Reset();
    state.ResumeTiming();
    inv.panel().Init(BP_PanelType::背包和仓库);
    allocations += bench::AllocationCounter::Count();
  }
  Report(state, allocations);
}
BENCHMARK(BM_FirstOpenBackpackWithWarehouse)->Unit(benchmark::kMillisecond);

// One action and the one that undoes it, so that every iteration starts alike;
// the time is per action.
void RunPair(benchmark::State& state, const std::function<void(Inventory&)>& there,
             const std::function<void(Inventory&)>& back) {
  Inventory inv;
  if (!inv.ok()) return state.SkipWithError("the main scene did not start");
  inv.gm().loadout.backpackItems.pop_back();  // room for what comes back
  inv.panel().Init(BP_PanelType::背包和仓库);
  for (auto _ : state) {
    there(inv);
    back(inv);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2);
}

void BM_MoveToWarehouseAndBack(benchmark::State& state) {
  RunPair(
      state, [](Inventory& i) { i.Act(i.Entry(i.panel().backpackListT, 0), &ItemShowPanel::setToWH); },
      [](Inventory& i) {
        engine::GameObject* wh = i.panel().wareHourseT;
        i.Act(i.Entry(wh, wh->childCount() - 1), &ItemShowPanel::setToBP);
      });
}
BENCHMARK(BM_MoveToWarehouseAndBack)->Unit(benchmark::kMicrosecond);

void BM_EquipSwapAndBack(benchmark::State& state) {
  auto swap = [](Inventory& i) {
    engine::GameObject* bp = i.panel().backpackListT;
    i.Act(i.Entry(bp, 0), &ItemShowPanel::equipOrChangeMain);  // the rifle up front goes into the slot
  };
  // The old rifle came back at the end of the list: bring it to the front for the next swap.
  auto again = [](Inventory& i) {
    engine::GameObject* bp = i.panel().backpackListT;
    i.Act(i.Entry(bp, bp->childCount() - 1), &ItemShowPanel::equipOrChangeMain);
  };
  RunPair(state, swap, again);
}
BENCHMARK(BM_EquipSwapAndBack)->Unit(benchmark::kMicrosecond);

void BM_UnequipAndEquip(benchmark::State& state) {
  RunPair(
      state, [](Inventory& i) { i.Act(i.panel().mainWeaponItemNow, &ItemShowPanel::removeEqui); },
      [](Inventory& i) {
        engine::GameObject* bp = i.panel().backpackListT;
        i.Act(i.Entry(bp, bp->childCount() - 1), &ItemShowPanel::equipOrChangeMain);
      });
}
BENCHMARK(BM_UnequipAndEquip)->Unit(benchmark::kMicrosecond);

// Actions that end an item (sell, use, drop) or bring one (pickup): the item
// is put back untimed.
void RunOneWay(benchmark::State& state, BP_PanelType mode, int index,
               const std::function<void(Inventory&, PropItem*)>& action) {
  Inventory inv;
  if (!inv.ok()) return state.SkipWithError("the main scene did not start");
  inv.gm().loadout.backpackItems.pop_back();
  inv.panel().Init(mode);
  for (auto _ : state) {
    state.PauseTiming();
    inv.gm().loadout.backpackItems.push_back(Item(index));
    inv.panel().Redraw();
    engine::GameObject* bp = inv.panel().backpackListT;
    PropItem* entry = inv.Entry(bp, bp->childCount() - 1);
    state.ResumeTiming();
    action(inv, entry);
  }
}

void BM_Sell(benchmark::State& state) {
  RunOneWay(state, BP_PanelType::背包和仓库, 103, [](Inventory& i, PropItem* e) { i.Act(e, &ItemShowPanel::sell); });
}
BENCHMARK(BM_Sell)->Unit(benchmark::kMicrosecond);

void BM_UseHealing(benchmark::State& state) {
  RunOneWay(state, BP_PanelType::仅背包, 1401, [](Inventory& i, PropItem* e) { i.Act(e, &ItemShowPanel::useBtn); });
}
BENCHMARK(BM_UseHealing)->Unit(benchmark::kMicrosecond);

void BM_Drop(benchmark::State& state) {
  RunOneWay(state, BP_PanelType::仅背包, 1301, [](Inventory& i, PropItem* e) { i.Act(e, &ItemShowPanel::discard); });
}
BENCHMARK(BM_Drop)->Unit(benchmark::kMicrosecond);

// A pickup from the ground while the backpack shows; the item is taken out again untimed.
void BM_PickupWhileShown(benchmark::State& state) {
  Inventory inv;
  if (!inv.ok()) return state.SkipWithError("the main scene did not start");
  inv.gm().loadout.backpackItems.pop_back();
  inv.panel().Init(BP_PanelType::仅背包);
  for (auto _ : state) {
    state.PauseTiming();
    auto found = Item(1302);
    state.ResumeTiming();
    inv.panel().TryToGetPropItem(found);
    state.PauseTiming();
    inv.gm().loadout.backpackItems.pop_back();
    inv.panel().Redraw();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PickupWhileShown)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
