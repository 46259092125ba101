// Containers: what each kind holds, worn gear, opening, and ground items.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "inventory/BackPackPanel.h"
#include "combat/CombatPrefabs.h"
#include "combat/CombatTest.h"
#include "combat/RewardBox.h"
#include "combat/RewardProp.h"
#include "engine/Log.h"
#include "items/ItemDicManager.h"
#include "render/SpriteRenderer.h"
#include "resources/Resources.h"

namespace {

// Works on real prefab instances in an empty level. Box makes and initialises one box of the asked
// kind, and Count sorts its contents by item type. The tests then read the box, the backpack panel
// and the loadout directly.
class RewardBoxTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    MakeLevel({}, false);
  }
  // Each call adds another box to the scene at the same spot and leaves the earlier ones there, so
  // references from previous calls stay usable within a test.
  RewardBox& Box(BoxType type) {
    auto* box = engine::Resources::Instantiate(CombatPrefabs::kRewardBox)->GetComponent<RewardBox>();
    box->InitBox(type, {1, 2, 0});
    return *box;
  }
  // The predicate is a plain function pointer, so a lambda passed here must not capture anything.
  // IsGunType fits beside the local helpers because it takes an ItemType too.
  static int Count(const RewardBox& box, bool (*pred)(ItemType)) {
    int n = 0;
    for (const auto& item : box.saveItems) n += pred(item->itemType) ? 1 : 0;
    return n;
  }
};

bool IsHeal(ItemType t) { return t == ItemType::回复药; }
bool IsAmmo(ItemType t) { return t == ItemType::子弹; }
bool IsArmour(ItemType t) { return t == ItemType::防弹头盔 || t == ItemType::防弹衣; }
bool IsSell(ItemType t) { return t == ItemType::换金道具; }

// Twenty rounds build fresh boxes each time, so contents that vary from box to box are sampled
// more than once.
TEST_F(RewardBoxTest, EachKindHoldsItsItemsWithFoundGearWornToForty70Percent) {
  for (int round = 0; round < 20; ++round) {
    RewardBox& heal = Box(BoxType::HealBox);
    EXPECT_EQ(heal.saveItems.size(), 6u);
    EXPECT_EQ(Count(heal, IsHeal), 6);
    RewardBox& ammo = Box(BoxType::BulletBox);
    EXPECT_EQ(Count(ammo, IsAmmo), 6);
    RewardBox& support = Box(BoxType::SupportBox);
    ASSERT_EQ(support.saveItems.size(), 6u);
    // Two guns, two ammo items and two armour pieces account for all six items, so nothing else
    // can be in this box.
    EXPECT_EQ(Count(support, IsGunType), 2);
    EXPECT_EQ(Count(support, IsAmmo), 2);
    EXPECT_EQ(Count(support, IsArmour), 2);
    RewardBox& key = Box(BoxType::KeyBox);
    EXPECT_EQ(key.saveItems.size(), 5u);
    // At least four of the five are sell items. The fifth is left open, as it may or may not be
    // one.
    EXPECT_GE(Count(key, IsSell), 4);
    RewardBox& key2 = Box(BoxType::KeyBox2);
    EXPECT_EQ(key2.saveItems.size(), 5u);
    for (const auto& item : support.saveItems) {
      if (!IsGunType(item->itemType) && !IsArmour(item->itemType)) continue;
      // Full durability differs by gun, so it is looked up under the item's own index, while
      // helmets and vests share one constant.
      const int full = IsGunType(item->itemType) ? ItemDicManager::instance->GetGunByIndex(item->itemIndex)->durability
                                                 : ArmorItemData::kFullDurability;
      // Both bounds drop the fraction: with a full durability of 101 the range is 40 (from 40.4)
      // to 70 (from 70.7).
      EXPECT_GE(item->durability, static_cast<int>(0.4f * full));
      EXPECT_LE(item->durability, static_cast<int>(0.7f * full));
    }
  }
}

// InitBox alone cannot fill this kind: it logs an error and leaves the list empty.
TEST_F(RewardBoxTest, OnlyADeadEnemyMakesAnEnemyBox) {
  RewardBox& box = Box(BoxType::EnemyBox);
  EXPECT_TRUE(engine::Log::Contains("重载错误"));
  EXPECT_TRUE(box.saveItems.empty());
}

TEST_F(RewardBoxTest, OpeningShowsTheSameListEachTimeAndTheBoxStaysOpen) {
  RewardBox& box = Box(BoxType::HealBox);
  EXPECT_EQ(box.thisRender->sprite, box.closeImg);
  const BackPackPanel& backpack = *PanelManager::instance->Panel<BackPackPanel>();
  box.Interaction();
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::BackpackPanel);
  // Compares addresses: the panel points at the box's own list and holds no copy. That is why the
  // item removed below is also gone from the panel's view, leaving 6 - 1 = 5.
  EXPECT_EQ(backpack.itemInEnemyBP, &box.saveItems);
  box.saveItems.pop_back();  // the backpack panel took one
  box.Interaction();
  EXPECT_EQ(backpack.itemInEnemyBP, &box.saveItems);
  EXPECT_EQ(backpack.itemInEnemyBP->size(), 5u);
  EXPECT_TRUE(box.isOpening);
  EXPECT_EQ(box.thisRender->sprite, box.openImg);
}

TEST_F(RewardBoxTest, AGroundItemStaysWhenTheBackpackRefusesIt) {
  auto* prop = engine::Resources::Instantiate(CombatPrefabs::kRewardProp)->GetComponent<RewardProp>();
  prop->InitRewardGun(ItemDicManager::instance->GetGunByIndex(101));
  GameManager& gm = *GameManager::instance;
  // Fills every slot up to backpackFullNum, so the first pickup has no room.
  gm.loadout.backpackItems.assign(static_cast<size_t>(gm.loadout.backpackFullNum), ItemDicManager::instance->GetGunByIndex(101));
  prop->Interaction();
  // A frame passes before the check, so that a removal queued by Interaction would have taken
  // effect and shown up.
  Frames(1);
  engine::Ref<RewardProp> ref(prop);
  EXPECT_TRUE(ref);
  // One free slot is enough for the same prop to be accepted on the second try and leave the
  // ground.
  gm.loadout.backpackItems.pop_back();
  prop->Interaction();
  Frames(1);
  EXPECT_FALSE(ref);
}

}  // namespace
