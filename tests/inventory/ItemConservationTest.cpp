// Thousands of random operations on the loadout model, and thousands of random
// taps on the inventory screen in all three modes: after each one every item is
// in exactly one place, and the number of items changes only by the one that
// was used, sold, dropped or picked up. On the model the rounds of each calibre
// (stock and magazines) are counted too; on the screen each list's entries
// show exactly its records.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>

#include "combat/Player.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "inventory/InventoryTest.h"
#include "items/BulletItemData.h"
#include "items/ItemDicManager.h"
#include "core/MainHintPanel.h"
#include "ui/Button.h"

namespace {

// The tools of both walks. Count catches an item that vanishes or appears, but one lost and
// another copied in the same step would cancel out, so ExpectConsistent also checks that no
// record's address turns up twice. The loot list plays the part of a container and is counted even
// while it is not on screen.
class ItemConservationTest : public InventoryTest {
 protected:
  // The seed is fixed so that a failing step, named by the trace, comes up again on the next run.
  std::mt19937 rng{20261223};

  // Gives 0 to n - 1, so n must be at least 1 and Pick(40) == 0 is true about once in forty calls.
  // Callers picking from a list have to rule out an empty one first.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

  // Any catalogue item; the indices are sorted so that the walk is the same on every library.
  int RandomIndex() {
    // Filled on first use, since the catalogue is not there yet when the fixture is constructed.
    if (indices.empty()) {
      for (const auto& [index, kind] : ItemDicManager::instance->itemTypeDic) indices.push_back(index);
      std::sort(indices.begin(), indices.end());
    }
    return indices[static_cast<size_t>(Pick(static_cast<int>(indices.size())))];
  }
  std::vector<int> indices;

  void Reopen() {
    const int mode = Pick(3);
    // Only the loot mode needs a list. The values 0 and 1 are cast directly, so they must stay the
    // two modes without loot.
    if (mode == 2) OpenLoot(loot);
    else Open(static_cast<BP_PanelType>(mode));
  }

  std::vector<std::shared_ptr<ItemDataBase>> Equipped() {
    std::vector<std::shared_ptr<ItemDataBase>> out;
    for (NowEquipType s : kSlots)
      if (auto item = gm().loadout.Equipped(s); !item->IsEmpty()) out.push_back(item);
    return out;
  }

  size_t Count() { return Equipped().size() + gm().loadout.backpackItems.size() + gm().loadout.wareHourseItems.size() + loot.size(); }

  // Every record in one place only; the shown lists' entries are exactly their records.
  void ExpectConsistent() {
    // One set serves all four places, so a record that is both in the backpack and in the
    // warehouse is caught as well as one listed twice in the same place.
    std::set<const ItemDataBase*> seen;
    auto place = [&](const ItemList& list) {
      for (const auto& item : list) EXPECT_TRUE(seen.insert(item.get()).second) << "item " << item->itemIndex << " twice";
    };
    place(Equipped());
    place(gm().loadout.backpackItems);
    place(gm().loadout.wareHourseItems);
    place(loot);
    EXPECT_LE(gm().loadout.backpackItems.size(), static_cast<size_t>(gm().loadout.backpackFullNum));
    ExpectEntries(panel().backpackListT, gm().loadout.backpackItems);
    // A side grid is compared only in the mode that shows it, as a hidden one may still hold
    // entries from an earlier opening.
    if (panel().nowOpenType == BP_PanelType::背包和仓库) ExpectEntries(panel().wareHourseT, gm().loadout.wareHourseItems);
    if (panel().nowOpenType == BP_PanelType::背包和敌方背包) ExpectEntries(panel().enemyBP_T, loot);
    // Slots are compared by index, which also covers the empty ones, with -1 on both sides.
    for (NowEquipType s : kSlots) EXPECT_EQ(SlotEntry(s)->thisData->itemIndex, gm().loadout.Equipped(s)->itemIndex);
  }

  void ExpectEntries(engine::GameObject* grid, const ItemList& list) {
    // A multiset keeps repeats, so one record drawn by two entries differs from the list, where a
    // plain set would hide it. Order is not compared, and children being destroyed are not
    // skipped, so old entries must be gone by now.
    std::multiset<const ItemDataBase*> shown, held;
    for (size_t i = 0; i < grid->childCount(); ++i) shown.insert(grid->GetChild(i)->GetComponent<PropItem>()->thisData.get());
    for (const auto& item : list) held.insert(item.get());
    EXPECT_EQ(shown, held);
  }

  // An entry of the screen as a player could touch it.
  PropItem* RandomEntry() {
    std::vector<PropItem*> touchable;
    // The five slots are always in the list, so there is something to pick even when every grid is
    // empty.
    for (NowEquipType s : kSlots) touchable.push_back(SlotEntry(s));
    auto add = [&](engine::GameObject* grid) {
      for (size_t i = 0; i < grid->childCount(); ++i) touchable.push_back(grid->GetChild(i)->GetComponent<PropItem>());
    };
    add(panel().backpackListT);
    if (panel().wareHourseObj->activeSelf()) add(panel().wareHourseT);
    if (panel().enemyBackpackObj->activeSelf()) add(panel().enemyBP_T);
    return touchable[static_cast<size_t>(Pick(static_cast<int>(touchable.size())))];
  }

  static constexpr NowEquipType kSlots[] = {NowEquipType::主武器, NowEquipType::副武器, NowEquipType::手枪,
                                            NowEquipType::头盔, NowEquipType::防弹衣};
  ItemList loot;
};

TEST_F(ItemConservationTest, ThousandsOfRandomActionsNeitherLoseNorCopyAnItem) {
  StartLevel();
  for (int i = 0; i < 30; ++i) AddToWarehouse(RandomIndex());
  for (int i = 0; i < 8; ++i) AddToBackpack(RandomIndex());
  for (int i = 0; i < 6; ++i) loot.push_back(Item(RandomIndex()));
  Reopen();
  int used = 0, sold = 0, dropped = 0, picked = 0, refused = 0;
  for (int step = 0; step < 4000; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const size_t before = Count();
    const size_t groundBefore = ItemsOnTheGround();
    long expected = 0;
    // About one step in forty reopens the screen, a sixth of the rest are pickups, and the
    // remaining four fifths or so are taps.
    if (Pick(40) == 0) {
      Reopen();
    } else if (Pick(6) == 0) {
      const bool got = panel().TryToGetPropItem(Item(RandomIndex()));
      expected = got ? 1 : 0;
      picked += got;
    } else {
      Choose(RandomEntry());
      // Nothing was pressed, so there is no change to check and the step ends here.
      if (!details().gameObject().activeSelf()) continue;  // an empty slot
      // Beside each button stands the change it must make to the number of items: moving an item
      // changes nothing, while using, selling or discarding takes one away.
      const std::pair<engine::ui::Button*, int> actions[] = {
          {details().equipOrChangeMain, 0}, {details().equipOrChangeSup, 0}, {details().useBtn, -1},
          {details().removeEqui, 0},        {details().setToBP, 0},          {details().setToWH, 0},
          {details().sell, -1},             {details().discard, -1},         {details().closeBtn, 0}};
      // Drops are made rarer so that the backpack fills up now and then.
      std::vector<std::pair<engine::ui::Button*, int>> shown;
      // Each shown button is entered four times and discard once. With sell, discard and close
      // shown, discard has one chance in nine instead of one in three.
      for (const auto& a : actions)
        if (a.first->gameObject().activeSelf())
          for (int w = a.first == details().discard ? 1 : 4; w > 0; --w) shown.push_back(a);
      const auto [button, delta] = shown[static_cast<size_t>(Pick(static_cast<int>(shown.size())))];
      button->Click();
      expected = delta;
      used += button == details().useBtn;
      sold += button == details().sell;
      dropped += button == details().discard;
      // The expected change is not corrected after a refusal, so a refused button that should have
      // removed an item would fail the count below. The hint and the details are closed by hand to
      // let the walk go on.
      if (PanelManager::instance->mainHintPanel->gameObject().activeSelf()) {  // a full backpack said no
        ++refused;
        EXPECT_TRUE(details().gameObject().activeSelf());
        PanelManager::instance->mainHintPanel->CloseMainHintPanel();
        details().CloseShowPanel();
      }
      if (button == details().discard) {
        EXPECT_EQ(ItemsOnTheGround(), groundBefore + 1);
      }
    }
    // The counts are made signed first, because adding -1 to an unsigned size would rely on
    // wrap-around.
    ASSERT_EQ(static_cast<long>(Count()), static_cast<long>(before) + expected);
    ExpectConsistent();
    if (HasFailure()) break;
  }
  // The walk went everywhere it should.
  EXPECT_GT(used, 20);
  // Minimum numbers of each outcome keep the test from passing on a walk that hardly did anything.
  EXPECT_GT(sold, 20);
  EXPECT_GT(dropped, 20);
  EXPECT_GT(picked, 20);
  EXPECT_GT(refused, 5);
}

// ---- the model alone ----

class LoadoutWalkTest : public ItemConservationTest {
 protected:
  Loadout& l() { return gm().loadout; }
  static constexpr NowEquipType kGunSlots[] = {NowEquipType::主武器, NowEquipType::副武器, NowEquipType::手枪};
  std::map<NowEquipType, int> magazines;  // the rounds loaded in each gun slot, as a match holds them
  std::map<BulletType, long> rounds;      // what every calibre should hold, stock and magazines

  // Everything a refused operation must leave alone. Slots and lists compare by record address and
  // in order, so a mere reordering counts as a change, but a changed field inside a record does
  // not.
  struct Snapshot {
    std::vector<const ItemDataBase*> slots;
    ItemList backpack, warehouse, loot;
    std::map<NowEquipType, int> magazines;
    std::map<BulletType, int> stock;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() {
    // The braces fill the members in their declared order. The slots and the stock start empty and
    // are filled below.
    Snapshot s{{}, l().backpackItems, l().wareHourseItems, loot, magazines, {}};
    for (NowEquipType slot : kSlots) s.slots.push_back(l().Equipped(slot).get());
    // Each calibre names its counter through a pointer to member, so this one loop reads them all.
    for (const Loadout::Calibre& c : Loadout::Calibres()) s.stock[c.type] = l().*c.stock;
    return s;
  }

  std::map<BulletType, long> RoundsNow() {
    std::map<BulletType, long> now;
    for (const Loadout::Calibre& c : Loadout::Calibres()) now[c.type] = l().*c.stock;
    for (NowEquipType slot : kGunSlots) {
      const BulletType calibre = l().SlotCalibre(slot);
      if (Loadout::IsCalibre(calibre)) {
        // Added and not assigned, since two gun slots may share a calibre: a stock of 200 with
        // magazines of 30 and 10 gives 240.
        now[calibre] += magazines[slot];
      } else {
        EXPECT_EQ(magazines[slot], 0) << "rounds in a gun slot without a calibre";
      }
    }
    return now;
  }

  ItemPlace RandomList() { return std::array{ItemPlace::背包, ItemPlace::仓库, ItemPlace::战利品}[Pick(3)]; }
  // A record of a random list (or a stranger now and then); null when the list is empty.
  std::shared_ptr<ItemDataBase> RandomRecord(ItemPlace place) {
    const ItemList& list = *l().List(place, &loot);
    // About one draw in twenty is a record that lies in no list. An operation that wrongly took it
    // in would raise the count and fail the step.
    if (Pick(20) == 0) return Item(RandomIndex());
    return list.empty() ? nullptr : list[static_cast<size_t>(Pick(static_cast<int>(list.size())))];
  }
  // Only the gun slots have a key here, so the armour slots yield null. Asking with contains
  // avoids creating a key for them.
  int* MagazineOf(NowEquipType slot) { return magazines.contains(slot) ? &magazines[slot] : nullptr; }

  // As a reload does: rounds of the slot's calibre from the stock into its magazine.
  void Load() {
    const NowEquipType slot = kGunSlots[Pick(3)];
    const BulletType calibre = l().SlotCalibre(slot);
    if (!Loadout::IsCalibre(calibre) || l().GunIn(slot)->IsEmpty()) return;
    // Draws 0 to 30 rounds but never more than the stock holds: with 12 left and 25 drawn, 12 are
    // moved. The same number leaves the stock and enters the magazine, so the expected totals stay
    // as they are.
    const int take = std::min(l().BulletNum(calibre), Pick(31));
    l().ChangeBulletNum(-take, calibre);
    magazines[slot] += take;
  }

  // One random operation; the change it makes to the number of items.
  long Step(Loadout::Result& result) {
    result = Loadout::Result::Done;
    const ItemPlace place = RandomList();
    const auto record = RandomRecord(place);
    // Nine equally likely draws: 0 to 6 are one operation each, and 7 and 8 both load a magazine.
    switch (Pick(9)) {
      case 0: {
        if (!record) return 0;
        std::optional<NowEquipType> slot = Loadout::SlotFor(record->itemType);
        // A main-slot gun is tried in the second slot half of the time, and an item without a slot
        // of its own is tried in a random one.
        if (slot == NowEquipType::主武器 && Pick(2)) slot = NowEquipType::副武器;
        if (!slot) slot = kSlots[Pick(5)];
        // The slot's magazine goes along so that rounds loaded in a gun being replaced remain
        // accounted for.
        result = l().Equip(record, place, *slot, &loot, MagazineOf(*slot));
        return 0;
      }
      case 1: {
        const NowEquipType slot = kSlots[Pick(5)];
        result = l().Unequip(slot, RandomList(), MagazineOf(slot));
        return 0;
      }
      case 2:
        if (!record) return 0;
        result = l().Move(record, place, RandomList(), &loot);
        return 0;
      case 3: {
        if (!record) return 0;
        const auto* box = dynamic_cast<const BulletItemData*>(record.get());
        const bool heal = Pick(2);
        result = l().Use(record, [heal](int) { return heal; });
        // Only a successful use of an ammunition box raises the expected rounds, by the number it
        // holds. The shared pointer keeps the box readable after it has left its list.
        if (result == Loadout::Result::Done && box) rounds[box->bulletType] += box->saveNum;
        return result == Loadout::Result::Done ? -1 : 0;
      }
      case 4: {
        // A missing record counts as refused here, so the comparison with the snapshot also covers
        // that step.
        const bool sold = record && l().Sell(record, place);
        if (!sold) result = Loadout::Result::Refused;
        return sold ? -1 : 0;
      }
      case 5: {
        const bool dropped = record && l().Drop(record);
        if (!dropped) result = Loadout::Result::Refused;
        return dropped ? -1 : 0;
      }
      case 6: {
        const bool got = l().TryToGetPropItem(Item(RandomIndex()));
        if (!got) result = Loadout::Result::BackpackFull;
        return got ? 1 : 0;
      }
      default: Load(); return 0;
    }
  }
};

TEST_F(LoadoutWalkTest, ThousandsOfRandomOperationsNeitherLoseNorCopyAnItemOrARound) {
  ClearInventory();
  // The keys must exist before the first step, because MagazineOf returns null for a slot without
  // one.
  for (NowEquipType slot : kGunSlots) magazines[slot] = 0;
  for (int i = 0; i < 30; ++i) l().wareHourseItems.push_back(Item(RandomIndex()));
  for (int i = 0; i < 8; ++i) l().backpackItems.push_back(Item(RandomIndex()));
  for (int i = 0; i < 6; ++i) loot.push_back(Item(RandomIndex()));
  for (const Loadout::Calibre& c : Loadout::Calibres()) l().*c.stock = 200;
  // This is the baseline. From here on only opened ammunition boxes change it, while RoundsNow
  // recounts the real stock and magazines after every step.
  rounds = RoundsNow();
  std::map<Loadout::Result, int> results;
  for (int step = 0; step < 20000; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const size_t before = Count();
    const Snapshot was = Take();
    Loadout::Result result;
    const long delta = Step(result);
    ++results[result];
    // Anything other than Done must have left the slots, lists, magazines and stock exactly as the
    // snapshot has them.
    if (result != Loadout::Result::Done) {
      EXPECT_TRUE(Take() == was) << "a refused operation changed something";
    }
    ASSERT_EQ(static_cast<long>(Count()), static_cast<long>(before) + delta);
    std::set<const ItemDataBase*> seen;
    for (const ItemList* list : {&l().backpackItems, &l().wareHourseItems, &loot})
      for (const auto& item : *list) EXPECT_TRUE(seen.insert(item.get()).second) << "item " << item->itemIndex << " twice";
    for (const auto& item : Equipped()) EXPECT_TRUE(seen.insert(item.get()).second) << "item " << item->itemIndex << " twice";
    EXPECT_LE(l().backpackItems.size(), static_cast<size_t>(l().backpackFullNum));
    EXPECT_EQ(RoundsNow(), rounds);
    // The EXPECTs above do not end the test, so the walk stops at the first bad step before later
    // steps repeat the same failure.
    if (HasFailure()) break;
  }
  // The walk went everywhere it should.
  EXPECT_GT(results[Loadout::Result::Done], 5000);
  EXPECT_GT(results[Loadout::Result::Refused], 500);
  EXPECT_GT(results[Loadout::Result::BackpackFull], 50);
}

}  // namespace
