// Thousands of random taps on the inventory screen, in all three modes: after
// each one every item is in exactly one place, each list's entries show
// exactly its records, and the number of items changes only by the one that
// was used, sold, dropped or picked up.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "combat/Player.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "inventory/InventoryTest.h"
#include "items/ItemDicManager.h"
#include "core/MainHintPanel.h"
#include "ui/Button.h"

namespace {

class ItemConservationTest : public InventoryTest {
 protected:
  std::mt19937 rng{20261223};

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

  // Any catalogue item; the indices are sorted so that the walk is the same on every library.
  int RandomIndex() {
    if (indices.empty()) {
      for (const auto& [index, kind] : ItemDicManager::instance->itemTypeDic) indices.push_back(index);
      std::sort(indices.begin(), indices.end());
    }
    return indices[static_cast<size_t>(Pick(static_cast<int>(indices.size())))];
  }
  std::vector<int> indices;

  void Reopen() {
    const int mode = Pick(3);
    if (mode == 2) OpenLoot(loot);
    else Open(static_cast<BP_PanelType>(mode));
  }

  std::vector<std::shared_ptr<ItemDataBase>> Equipped() {
    std::vector<std::shared_ptr<ItemDataBase>> out;
    for (NowEquipType s : kSlots)
      if (auto item = gm().loadout.Equipped(s); item->itemIndex != -1) out.push_back(item);
    return out;
  }

  size_t Count() { return Equipped().size() + gm().loadout.backpackItems.size() + gm().loadout.wareHourseItems.size() + loot.size(); }

  // Every record in one place only; the shown lists' entries are exactly their records.
  void ExpectConsistent() {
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
    if (panel().nowOpenType == BP_PanelType::背包和仓库) ExpectEntries(panel().wareHourseT, gm().loadout.wareHourseItems);
    if (panel().nowOpenType == BP_PanelType::背包和敌方背包) ExpectEntries(panel().enemyBP_T, loot);
    for (NowEquipType s : kSlots) EXPECT_EQ(SlotEntry(s)->thisData->itemIndex, gm().loadout.Equipped(s)->itemIndex);
  }

  void ExpectEntries(engine::GameObject* grid, const ItemList& list) {
    std::multiset<const ItemDataBase*> shown, held;
    for (size_t i = 0; i < grid->childCount(); ++i) shown.insert(grid->GetChild(i)->GetComponent<PropItem>()->thisData.get());
    for (const auto& item : list) held.insert(item.get());
    EXPECT_EQ(shown, held);
  }

  // An entry of the screen as a player could touch it.
  PropItem* RandomEntry() {
    std::vector<PropItem*> touchable;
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
    if (Pick(40) == 0) {
      Reopen();
    } else if (Pick(6) == 0) {
      const bool got = panel().TryToGetPropItem(Item(RandomIndex()));
      expected = got ? 1 : 0;
      picked += got;
    } else {
      Choose(RandomEntry());
      if (!details().gameObject().activeSelf()) continue;  // an empty slot
      const std::pair<engine::ui::Button*, int> actions[] = {
          {details().equipOrChangeMain, 0}, {details().equipOrChangeSup, 0}, {details().useBtn, -1},
          {details().removeEqui, 0},        {details().setToBP, 0},          {details().setToWH, 0},
          {details().sell, -1},             {details().discard, -1},         {details().closeBtn, 0}};
      // Drops are made rarer so that the backpack fills up now and then.
      std::vector<std::pair<engine::ui::Button*, int>> shown;
      for (const auto& a : actions)
        if (a.first->gameObject().activeSelf())
          for (int w = a.first == details().discard ? 1 : 4; w > 0; --w) shown.push_back(a);
      const auto [button, delta] = shown[static_cast<size_t>(Pick(static_cast<int>(shown.size())))];
      button->Click();
      expected = delta;
      used += button == details().useBtn;
      sold += button == details().sell;
      dropped += button == details().discard;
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
    ASSERT_EQ(static_cast<long>(Count()), static_cast<long>(before) + expected);
    ExpectConsistent();
    if (HasFailure()) break;
  }
  // The walk went everywhere it should.
  EXPECT_GT(used, 20);
  EXPECT_GT(sold, 20);
  EXPECT_GT(dropped, 20);
  EXPECT_GT(picked, 20);
  EXPECT_GT(refused, 5);
}

}  // namespace
