// The inventory screen: its three modes, the slots' looks, the lists and the
// pickup limit.
#include <gtest/gtest.h>

#include "combat/Player.h"
#include "combat/RewardBox.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "host/HeadlessHostBridge.h"
#include "inventory/InventoryTest.h"
#include "items/ItemDicManager.h"
#include "ui/Button.h"
#include "ui/GridLayoutGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

// Each case starts from a booted scene with empty slots and empty lists, so the indices expected
// below come only from what the case itself adds.
class BackPackPanelTest : public InventoryTest {};

TEST_F(BackPackPanelTest, ThePanelItsDetailsAndItsEntriesBindEveryWidget) {
  // The details panel can only be shown for an entry, so one item has to be carried before its
  // widgets can bind.
  const auto carried = AddToBackpack(101);
  Open(BP_PanelType::背包和仓库);
  Choose(EntryOf(carried));  // the details bind when first shown
  std::string faults;
  // Searching backwards from position 0 matches only at the very start of a line, so a line that
  // mentions a binder further in is not counted. The matches are joined so that a failure prints
  // all of them at once.
  for (const std::string& line : engine::Log::Lines())
    if (line.rfind("Binder ", 0) == 0 || line.rfind("LayoutLoader:", 0) == 0) faults += line + "\n";
  EXPECT_EQ(faults, "");
  // SlotEntry picks the widget by panel member and equipType is the widget's own tag, so two slots
  // bound the wrong way round would show up here.
  for (NowEquipType slot : {NowEquipType::主武器, NowEquipType::副武器, NowEquipType::手枪, NowEquipType::头盔, NowEquipType::防弹衣})
    EXPECT_EQ(SlotEntry(slot)->equipType, slot);
}

// One row for each mode, with what the panel must show in it. The two side columns are never shown
// together, and the backpack alone shows neither.
struct ModeCase {
  BP_PanelType mode;
  const char* title;
  float alpha;
  bool warehouseShown;
  bool lootShown;
};

TEST_F(BackPackPanelTest, EachModeShowsItsColumnsTitleAndBackground) {
  const ModeCase cases[] = {
      {BP_PanelType::仅背包, "背包", 0.7f, false, false},
      {BP_PanelType::背包和仓库, "仓库", 1, true, false},
      {BP_PanelType::背包和敌方背包, "死亡角色的背包", 1, false, true},
  };
  // Each list gets one item with an index of its own, so a grid filled from the wrong list cannot
  // pass for the right one.
  const auto stored = AddToWarehouse(1101);
  const auto carried = AddToBackpack(103);
  ItemList loot{Item(1401)};
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.title);
    if (c.mode == BP_PanelType::背包和敌方背包) OpenLoot(loot);
    else Open(c.mode);
    EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::BackpackPanel);
    EXPECT_EQ(panel().titleText->text, c.title);
    EXPECT_FLOAT_EQ(panel().background->color.a, c.alpha);
    EXPECT_EQ(panel().wareHourseObj->activeSelf(), c.warehouseShown);
    EXPECT_EQ(panel().enemyBackpackObj->activeSelf(), c.lootShown);
    EXPECT_EQ(EntryIndices(panel().backpackListT), std::vector<int>{103});
    // Entries made under a column that was hidden a moment before still show their item.
    if (c.warehouseShown) {
      EXPECT_EQ(EntryOf(stored)->m_name->text, stored->itemName);
    }
    if (c.lootShown) {
      EXPECT_EQ(EntryOf(loot[0])->m_name->text, loot[0]->itemName);
    }
    EXPECT_EQ(EntryOf(carried)->m_name->text, carried->itemName);
    // Leaving the panel makes the next row open it from elsewhere. Otherwise nowOpenPanel would
    // still hold BackpackPanel from the row before, and its check would prove nothing.
    PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, false);
  }
}

TEST_F(BackPackPanelTest, AnOpeningThatDoesNotFitItsModeIsReportedAndStillShowsTheBackpack) {
  AddToBackpack(1301);
  ItemList loot{Item(1401)};
  // Each form of Init gets a mode that belongs to the other: first the loot mode without a list,
  // then a list with the backpack-only mode. The count going from 1 to 2 shows that each call
  // reports once.
  panel().Init(BP_PanelType::背包和敌方背包);
  EXPECT_EQ(engine::Log::Count("类型错误"), 1u);
  panel().Init(loot, BP_PanelType::仅背包);
  EXPECT_EQ(engine::Log::Count("类型错误"), 2u);
  EXPECT_TRUE(panel().gameObject().activeSelf());
  EXPECT_EQ(EntryIndices(panel().backpackListT), std::vector<int>{1301});
  EXPECT_FALSE(panel().enemyBackpackObj->activeSelf());
}

TEST_F(BackPackPanelTest, AContainerOpenedAgainShowsWhatIsLeftInIt) {
  StartLevel();
  auto* box = engine::GameObject::Create("Box", &level_->boxInsT->gameObject())->AddComponent<RewardBox>();
  box->InitBox(BoxType::HealBox, {1, 1, 0});
  ASSERT_EQ(box->saveItems.size(), 6u);
  // The record comes from the middle, so the ordered comparison further down would notice if the
  // remaining five were shown in another order. The pointer kept here still finds the record once
  // the box has given it up.
  const auto taken = box->saveItems[2];
  box->Interaction();
  Frames(1);
  EXPECT_EQ(panel().nowOpenType, BP_PanelType::背包和敌方背包);
  EXPECT_EQ(EntryIndices(panel().enemyBP_T), Indices(box->saveItems));
  Choose(EntryOf(taken));
  details().setToBP->Click();
  // The screen is left before the second Interaction, so the grid has to be filled from the box
  // again.
  PanelManager::instance->OpenPanel(PanelType::ControllerPanel, true);
  box->Interaction();
  Frames(1);
  EXPECT_EQ(box->saveItems.size(), 5u);
  EXPECT_EQ(EntryIndices(panel().enemyBP_T), Indices(box->saveItems));
  EXPECT_EQ(EntryOf(taken)->placeType, ItemPlace::背包);
}

TEST_F(BackPackPanelTest, TheLootFormOpenedOtherwiseThanForLootIsReportedAndStillShowsTheLoot) {
  ItemList loot{Item(1401)};
  // The list and the mode contradict each other, and the list wins: the panel ends up in the loot
  // mode although the backpack-only mode was asked for.
  PanelManager::instance->OpenPanel(loot, BP_PanelType::仅背包, PanelType::BackpackPanel, false);
  EXPECT_TRUE(engine::Log::Contains("错误的开启路径"));
  EXPECT_EQ(panel().nowOpenType, BP_PanelType::背包和敌方背包);
  EXPECT_EQ(EntryIndices(panel().enemyBP_T), std::vector<int>{1401});
}

TEST_F(BackPackPanelTest, PickingUpStopsAtTheBackpackCapacity) {
  Player& player = StartLevel();
  // Eleven records go straight into the list, past the limit check. The pickup of 1301 then makes
  // twelve, which is the capacity, and the next one must be refused.
  for (int i = 0; i < 11; ++i) AddToBackpack(1401);
  EXPECT_TRUE(panel().TryToGetPropItem(Item(1301)));
  ASSERT_EQ(gm().loadout.backpackItems.size(), 12u);
  const auto refused = Item(1302);
  EXPECT_FALSE(panel().TryToGetPropItem(refused));
  EXPECT_EQ(gm().loadout.backpackItems.size(), 12u);
  // Shared pointers compare by address, so this looks for the refused record itself. The size
  // alone would not notice it taking another record's place.
  EXPECT_EQ(std::count(gm().loadout.backpackItems.begin(), gm().loadout.backpackItems.end(), refused), 0);
  EXPECT_EQ(player.hintText->text, " 背包已满!");
}

TEST_F(BackPackPanelTest, APickupWhileTheBackpackShowsGetsItsEntryAtOnce) {
  Open(BP_PanelType::仅背包);
  const auto picked = Item(1402);
  // Neither a redraw nor a frame comes between the pickup and the lookup, so the entry has to
  // exist by the time the call returns.
  ASSERT_TRUE(panel().TryToGetPropItem(picked));
  ASSERT_NE(EntryOf(picked), nullptr);
  EXPECT_EQ(EntryOf(picked)->placeType, ItemPlace::背包);
}

TEST_F(BackPackPanelTest, WhatIsTakenFromALootListLeavesTheContainersOwnList) {
  ItemList loot{Item(1401), Item(1301)};
  // The pointer is copied first because loot[0] is another record once this one is taken.
  const auto taken = loot[0];
  OpenLoot(loot);
  Choose(EntryOf(taken));
  details().setToBP->Click();
  // The panel works on the caller's list and not on a copy: {1401, 1301} must have shrunk to
  // {1301} here, without the screen being closed first.
  EXPECT_EQ(Indices(loot), std::vector<int>{1301});
  EXPECT_EQ(Indices(gm().loadout.backpackItems), std::vector<int>{1401});
  PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, true);
  OpenLoot(loot);
  EXPECT_EQ(EntryIndices(panel().enemyBP_T), std::vector<int>{1301});
}

struct EmptySlotCase {
  NowEquipType slot;
  const char* text;
  engine::Vector2 size;
};

TEST_F(BackPackPanelTest, AnEmptySlotShowsItsEmptyLook) {
  const EmptySlotCase cases[] = {
      {NowEquipType::主武器, "主武器", {366, 108}},  {NowEquipType::副武器, "副武器", {366, 108}},
      {NowEquipType::手枪, "手枪", {153.6f, 153.6f}}, {NowEquipType::头盔, "头盔", {134.4f, 134.4f}},
      {NowEquipType::防弹衣, "防弹衣", {192, 192}},
  };
  // The cast is unchecked, so the index has to belong to a gun. The slot is filled first so that
  // the name, size and picture of the gun are there to be overwritten.
  gm().loadout.nowUseMainWeapon = std::static_pointer_cast<GunItemData>(Item(101));
  Open(BP_PanelType::背包和仓库);
  gm().loadout.EmptySlot(NowEquipType::主武器);  // emptied after it showed a gun
  // The loadout was changed behind the panel's back, so the redraw is asked for by hand.
  panel().Redraw();
  for (const EmptySlotCase& c : cases) {
    SCOPED_TRACE(c.text);
    NowUsePropItem* entry = SlotEntry(c.slot);
    EXPECT_EQ(entry->m_name->text, c.text);
    EXPECT_EQ(engine::Vector2(entry->m_Img->size), c.size);
    // An empty slot still has a record, the one with index -1, so thisData can be read without a
    // null check.
    EXPECT_EQ(entry->thisData->itemIndex, -1);
    EXPECT_EQ(entry->placeType, ItemPlace::装备中);
    EXPECT_NE(entry->m_Img->sprite, nullptr);
  }
  EXPECT_EQ(panel().mainWeaponImg->sprite, panel().defaultMWSprite);
  EXPECT_EQ(panel().handGunImg->sprite, panel().defaultHGSprite);
}

TEST_F(BackPackPanelTest, AFilledSlotShowsItsItemAtTheSizeItsSlotUses) {
  gm().loadout.nowUseMainWeapon = std::static_pointer_cast<GunItemData>(Item(101));
  gm().loadout.nowUseHandGun = std::static_pointer_cast<GunItemData>(Item(301));
  Open(BP_PanelType::仅背包);
  EXPECT_EQ(panel().mainWeaponText->text, gm().loadout.nowUseMainWeapon->itemName);
  EXPECT_EQ(panel().mainWeaponItemNow->thisData, gm().loadout.nowUseMainWeapon);
  // The main weapon's picture takes the width and height of its own sprite, whereas the handgun's
  // is held at 128 by 128 whatever its sprite measures.
  const engine::Vector2 natural{static_cast<float>(panel().mainWeaponImg->sprite->width),
                                static_cast<float>(panel().mainWeaponImg->sprite->height)};
  EXPECT_EQ(engine::Vector2(panel().mainWeaponImg->size), natural);
  EXPECT_EQ(engine::Vector2(panel().handGunImg->size), engine::Vector2(128, 128));
}

TEST_F(BackPackPanelTest, TheKnifeIsTheSameWhateverSkinTheDogWears) {
  for (PlayerSkin skin : {PlayerSkin::修狗, PlayerSkin::机甲狗, PlayerSkin::武士狗}) {
    gm().SetNowSkin(skin);
    panel().Init(BP_PanelType::仅背包);
    EXPECT_EQ(panel().knifeText->text, "M3军刀");
    ASSERT_NE(panel().knifeImg->sprite, nullptr);
  }
}

TEST_F(BackPackPanelTest, TheBackpackGridGrowsByWholeRows) {
  auto* grid = panel().backpackListT->GetComponent<engine::ui::GridLayoutGroup>();
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  // With four columns, five entries need two rows and nine need three. The case sets the columns
  // itself so that the sums below do not depend on the layout file.
  grid->constraintCount = 4;
  for (int i = 0; i < 5; ++i) AddToBackpack(1401);
  Open(BP_PanelType::仅背包);
  // A row counts its cell and one spacing, the last row included, so the expected height is rows
  // times this value plus the top padding.
  const float rowHeight = grid->cellSize.y + grid->spacing.y;
  auto* list = engine::ui::RectTransform::Of(*panel().backpackListT);
  EXPECT_FLOAT_EQ(list->size().y, 2 * rowHeight + grid->padding.top);
  engine::GameObject* content = panel().backpackListT->parent();
  float children = 0;
  // The scrolled content must be exactly as tall as its children together, or a grown list would
  // not be reachable to its end.
  for (size_t i = 0; i < content->childCount(); ++i) children += engine::ui::RectTransform::Of(*content->GetChild(i))->size().y;
  EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(*content)->size().y, children);
  for (int i = 0; i < 4; ++i) gm().loadout.backpackItems.push_back(Item(1301));  // the ninth entry starts a third row
  panel().Redraw();
  EXPECT_FLOAT_EQ(list->size().y, 3 * rowHeight + grid->padding.top);
}

TEST_F(BackPackPanelTest, TheCoinTextFollowsTheBalance) {
  gm().coinNum = 1234;
  Open(BP_PanelType::背包和仓库);
  EXPECT_EQ(panel().coinText->text, "1234");
  gm().ChangeCoin(66);
  Frames(1);  // the panel redraws the balance in its own update
  EXPECT_EQ(panel().coinText->text, "1300");
}

TEST_F(BackPackPanelTest, BackLeadsToTheMainMenuFromTheWarehouseAndToTheBattleScreenOtherwise) {
  StartLevel();
  // An empty list is enough here, since only the way back is being checked.
  ItemList loot;
  const std::pair<BP_PanelType, PanelType> cases[] = {{BP_PanelType::背包和仓库, PanelType::MainMenuPanel},
                                                      {BP_PanelType::仅背包, PanelType::ControllerPanel},
                                                      {BP_PanelType::背包和敌方背包, PanelType::ControllerPanel}};
  for (const auto& [mode, back] : cases) {
    if (mode == BP_PanelType::背包和敌方背包) OpenLoot(loot);
    else Open(mode);
    panel().returnBtn->Click();
    EXPECT_EQ(PanelManager::instance->nowOpenPanel, back);
  }
  level_->thisMapType = MapType::SchoolZone;  // the school mode keeps its warehouse inside the match
  Open(BP_PanelType::背包和仓库);
  panel().returnBtn->Click();
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::ControllerPanel);
}

TEST_F(BackPackPanelTest, TheCoinAdvertIsNotOfferedInTheSchoolMode) {
  Open(BP_PanelType::背包和仓库);
  // The offer is shown and hidden through the button's parent, so it is the parent's flag that is
  // read.
  EXPECT_TRUE(panel().addCoinBtn->gameObject().parent()->activeSelf());
  StartLevel(MapType::SchoolZone);
  panel().Init(BP_PanelType::背包和仓库);
  EXPECT_FALSE(panel().addCoinBtn->gameObject().parent()->activeSelf());
}

TEST_F(BackPackPanelTest, OpeningClearsTheWeaponChangeMarks) {
  panel().ResetWeaponChangeMark(true);
  // All three marks are checked as set before opening. Without this, the check that none is left
  // could pass on marks that were never set.
  EXPECT_TRUE(gm().loadout.weaponChangeMarks.mainHasChange && gm().loadout.weaponChangeMarks.supHasChange && gm().loadout.weaponChangeMarks.handgunHasChange);
  Open(BP_PanelType::仅背包);
  EXPECT_FALSE(gm().loadout.weaponChangeMarks.mainHasChange || gm().loadout.weaponChangeMarks.supHasChange || gm().loadout.weaponChangeMarks.handgunHasChange);
}

TEST_F(BackPackPanelTest, HidingItemNamesHidesTheSlotTextsAndNewEntriesNames) {
  const auto carried = AddToBackpack(1401);
  gm().HideItemNameText(true);
  Open(BP_PanelType::仅背包);
  EXPECT_FALSE(panel().mainWeaponText->gameObject().activeSelf());
  EXPECT_FALSE(panel().knifeText->gameObject().activeSelf());
  EXPECT_FALSE(EntryOf(carried)->m_name->gameObject().activeSelf());
  Choose(EntryOf(carried));  // the details bind on their first showing and then hide their title too
  EXPECT_FALSE(details().titleName->gameObject().activeSelf());
  gm().HideItemNameText(false);
  // The slot texts return within a frame, but the entry's name is looked at only after the panel
  // has been opened again.
  Frames(1);
  EXPECT_TRUE(panel().knifeText->gameObject().activeSelf());
  Open(BP_PanelType::背包和仓库);
  EXPECT_TRUE(EntryOf(carried)->m_name->gameObject().activeSelf());
}

TEST_F(BackPackPanelTest, TheCoinAdvertAddsTenThousandOnlyWhenGranted) {
  engine::HeadlessHostBridge host;
  engine::HostBridge::SetCurrent(&host);
  gm().coinNum = 5;
  Open(BP_PanelType::背包和仓库);
  // The answer is queued before the click, and the balance is read right after it with no frame
  // between. A refusal leaves 5, and a grant makes it 10005.
  host.QueueAdvertAnswer(false);
  panel().addCoinBtn->Click();
  EXPECT_EQ(gm().coinNum, 5);
  host.QueueAdvertAnswer(true);
  panel().addCoinBtn->Click();
  EXPECT_EQ(gm().coinNum, 10005);
  Frames(1);
  EXPECT_EQ(panel().coinText->text, "10005");
  // The bridge is a local of this case, so it is unset before it goes out of scope. The checks
  // above are EXPECTs, which let a failing case still reach this line.
  engine::HostBridge::SetCurrent(nullptr);
}

TEST_F(BackPackPanelTest, OpeningThePanelByItsTypeAloneOpensTheWarehouse) {
  PanelManager::instance->OpenPanel(PanelType::BackpackPanel, false);
  EXPECT_TRUE(engine::Log::Contains("路径错误，打开仓库"));
  EXPECT_EQ(panel().nowOpenType, BP_PanelType::背包和仓库);
  EXPECT_EQ(panel().titleText->text, "仓库");
}

TEST_F(BackPackPanelTest, AnEmptyRecordInAListIsReportedShownAsNothingAndOpensNoDetails) {
  const auto food = AddToBackpack(1401);
  Open(BP_PanelType::仅背包);
  PropItem* reused = EntryOf(food);
  gm().loadout.backpackItems[0] = std::make_shared<GunItemData>();  // a save no game writes
  // Older messages are dropped so that the one found below can only come from the Init that
  // follows.
  engine::Log::ClearCaptured();
  panel().Init(BP_PanelType::仅背包);
  EXPECT_TRUE(engine::Log::Contains("生成方法错误"));
  EXPECT_EQ(reused->thisData->itemIndex, -1);  // the same widget, filled afresh
  EXPECT_EQ(reused->m_name->text, "");
  EXPECT_EQ(reused->m_Img->sprite, nullptr);
  details().OpenShowPanel(reused, PanelType::BackpackPanel);
  EXPECT_FALSE(details().gameObject().activeSelf());
}

}  // namespace
