// The item details: what they show, which buttons they offer, and what each
// button does to the slots, the lists, the coins and the stock.
#include <gtest/gtest.h>

#include <climits>

#include "combat/Player.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "inventory/InventoryTest.h"
#include "items/GunItemData.h"
#include "items/ItemDicManager.h"
#include "core/MainHintPanel.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// These tests drive the details view through the inventory screen. Records go into the backpack,
// the warehouse, a loot list or a slot. The screen is then opened in one of its modes, an entry is
// chosen, and a button is clicked or a method called. Records are shared pointers, so a test keeps
// the one it placed and compares by identity after the move. Filling comes before opening in the
// tests that look an entry up by its record.
class ItemShowPanelTest : public InventoryTest {
 protected:
  // Sets the main slot directly, so no list loses a record and the equip path is not run. The cast
  // is unchecked, so the index must be that of a gun.
  std::shared_ptr<GunItemData> EquipMain(int index) {
    gm().loadout.nowUseMainWeapon = std::static_pointer_cast<GunItemData>(Item(index));
    return gm().loadout.nowUseMainWeapon;
  }
};

// ---- what the buttons offer ----

struct ButtonCase {
  BP_PanelType mode;
  // Decides where the loop puts the record before the screen opens: a slot, the backpack, the
  // warehouse or the loot list.
  ItemPlace place;
  // The hundreds give the kind, since indices follow itemType × 100 + n: 101 is kind 1 and 1201 is
  // kind 12.
  int index;
  // Compared as one whole string, so an extra, missing or reordered button fails the row.
  const char* shown;
};

// Each row starts from an empty inventory, places one record, opens the screen in the row's mode
// and reads the buttons. A 101 in the backpack alone gives "Main Sup Discard", while a 301 in the
// same place loses "Sup", because a handgun has no secondary slot to go to.
TEST_F(ItemShowPanelTest, TheButtonsFitTheKindThePlaceAndTheMode) {
  using M = BP_PanelType;
  using P = ItemPlace;
  // Patterns worth keeping when rows are added: "Use" appears for supplies in the backpack in the
  // two modes without a warehouse, "Sell" needs the warehouse mode and is not offered for a worn
  // item, and "Ammo" is for guns in the backpack or a slot, not for armour or a gun still in the
  // warehouse.
  const ButtonCase cases[] = {
      {M::仅背包, P::背包, 101, "Main Sup Discard"},
      {M::仅背包, P::背包, 301, "Main Discard"},
      {M::仅背包, P::背包, 1101, "Main Discard"},
      {M::仅背包, P::装备中, 101, "Remove"},
      {M::背包和仓库, P::仓库, 101, "Main Sup ToBP Sell"},
      {M::背包和仓库, P::背包, 101, "Main Sup ToWH Ammo Sell"},
      {M::背包和仓库, P::背包, 301, "Main ToWH Ammo Sell"},
      {M::背包和仓库, P::背包, 1201, "Main ToWH Sell"},
      {M::背包和仓库, P::装备中, 101, "Remove ToWH Ammo"},
      {M::背包和仓库, P::装备中, 1201, "Remove ToWH"},
      {M::背包和敌方背包, P::战利品, 401, "Main Sup ToBP"},
      {M::背包和敌方背包, P::背包, 401, "Main Sup Discard"},
      {M::背包和敌方背包, P::装备中, 301, "Remove"},
      {M::仅背包, P::背包, 1301, "Use Discard"},
      {M::背包和仓库, P::仓库, 1401, "ToBP Sell"},
      {M::背包和仓库, P::背包, 1301, "ToWH Sell"},
      {M::背包和敌方背包, P::战利品, 1401, "ToBP"},
      {M::背包和敌方背包, P::背包, 1401, "Use Discard"},
      {M::仅背包, P::背包, 2101, "Discard"},
      {M::背包和仓库, P::仓库, 2101, "ToBP Sell"},
      {M::背包和敌方背包, P::背包, 2101, "Discard"},
  };
  // Declared outside the loop so that the list outlives the screen opened on it: OpenLoot works on
  // this list itself, as the loot swap test further down shows.
  ItemList loot;
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + "/" + std::to_string(static_cast<int>(c.place)) + "/" +
                 std::to_string(c.index));
    // The lookups below take element 0 of a list, which is this row's record only if nothing is
    // left from the row before.
    ClearInventory();
    loot.clear();
    PropItem* entry = nullptr;
    if (c.place == P::装备中) {
      // Slots hold the derived record types, so the base pointer is cast down once the kind or
      // index has been checked; static_pointer_cast checks nothing itself.
      const auto item = Item(c.index);
      if (IsGunType(item->itemType)) gm().loadout.nowUseHandGun = std::static_pointer_cast<GunItemData>(item);
      if (item->itemType == ItemType::防弹衣) gm().loadout.nowUseBodyArmor = std::static_pointer_cast<ArmorItemData>(item);
      if (c.index == 101) gm().loadout.nowUseMainWeapon = std::static_pointer_cast<GunItemData>(item);
    } else if (c.place == P::背包) {
      AddToBackpack(c.index);
    } else if (c.place == P::仓库) {
      AddToWarehouse(c.index);
    } else {
      loot.push_back(Item(c.index));
    }
    // The loot mode needs a list to show beside the backpack, so it is opened through OpenLoot.
    if (c.mode == M::背包和敌方背包) OpenLoot(loot);
    else Open(c.mode);
    if (c.place == P::装备中) {
      entry = c.index == 101 ? SlotEntry(NowEquipType::主武器)
              : c.index == 1201 ? SlotEntry(NowEquipType::防弹衣) : SlotEntry(NowEquipType::手枪);
    } else {
      entry = EntryOf(c.place == P::背包 ? gm().loadout.backpackItems[0] : c.place == P::仓库 ? gm().loadout.wareHourseItems[0] : loot[0]);
    }
    Choose(entry);
    EXPECT_TRUE(details().gameObject().activeSelf());
    EXPECT_EQ(ShownButtons(), c.shown);
    // Goes back to the main menu so that the next row opens the screen anew instead of emptying
    // the lists under an open one.
    PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, true);
  }
}

// A place and a mode that do not fit together must not leave a half-changed row of buttons: the
// call reports the mismatch and what was shown before stays.
TEST_F(ItemShowPanelTest, AnEntryInAPlaceItsModeDoesNotHaveIsReportedAndKeepsTheButtons) {
  const auto stored = AddToWarehouse(101);
  Open(BP_PanelType::背包和仓库);
  Choose(EntryOf(stored));
  const std::string before = ShownButtons();
  // The mode is changed without reopening, so the chosen warehouse entry survives into a mode that
  // has no warehouse.
  panel().nowOpenType = BP_PanelType::仅背包;
  // Cleared here so that the message found below can only come from ResetButtons.
  engine::Log::ClearCaptured();
  details().ResetButtons();
  EXPECT_TRUE(engine::Log::Contains("类型错误"));
  EXPECT_EQ(ShownButtons(), before);
}

struct CaptionCase {
  int index;
  // When true, all five slots are filled, so a row need not say which one its item would go into.
  bool slotFilled;
  const char* main;
  const char* sup;  // "" when the second button is not shown
};

// The caption follows the slot the button would fill, not the chosen item: 101 reads 装备主武器 over an
// empty main slot and 替换主武器 over a filled one. Kinds with a single slot use the short captions and
// hide the second button.
TEST_F(ItemShowPanelTest, TheEquipCaptionsSayWhetherTheSlotIsFilled) {
  const CaptionCase cases[] = {
      {301, false, "装备", ""},     {301, true, "替换", ""},
      {101, false, "装备主武器", "装备副武器"}, {101, true, "替换主武器", "替换副武器"},
      {1101, false, "装备", ""},    {1101, true, "替换", ""},
      {1201, true, "替换", ""},
  };
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.index);
    ClearInventory();
    // The fillers use indices that no row chooses, so a filled slot never holds the same kind of
    // record as the one in the backpack.
    if (c.slotFilled) {
      gm().loadout.nowUseHandGun = std::static_pointer_cast<GunItemData>(Item(302));
      gm().loadout.nowUseMainWeapon = std::static_pointer_cast<GunItemData>(Item(102));
      gm().loadout.nowUseSupWeapon = std::static_pointer_cast<GunItemData>(Item(103));
      gm().loadout.nowUseHeadArmor = std::static_pointer_cast<ArmorItemData>(Item(1102));
      gm().loadout.nowUseBodyArmor = std::static_pointer_cast<ArmorItemData>(Item(1202));
    }
    const auto carried = AddToBackpack(c.index);
    Open(BP_PanelType::仅背包);
    Choose(EntryOf(carried));
    EXPECT_EQ(Caption(details().equipOrChangeMain), c.main);
    // The text is wrapped in std::string so that the characters are compared; comparing two const
    // char pointers would compare addresses.
    EXPECT_EQ(details().equipOrChangeSup->gameObject().activeSelf(), std::string(c.sup) != "");
    if (std::string(c.sup) != "") {
      EXPECT_EQ(Caption(details().equipOrChangeSup), c.sup);
    }
    PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, true);
  }
}

// An empty slot still has an entry that can be passed in. The call must turn it away before it
// becomes the chosen one, or the buttons would act on a record that is no item.
TEST_F(ItemShowPanelTest, AnEmptySlotOpensNoDetails) {
  Open(BP_PanelType::仅背包);
  details().OpenShowPanel(SlotEntry(NowEquipType::主武器), PanelType::BackpackPanel);
  EXPECT_FALSE(details().gameObject().activeSelf());
  EXPECT_EQ(details().nowChoose.Get(), nullptr);
}

// ---- what the view shows ----

TEST_F(ItemShowPanelTest, AGunShowsItsCalibreStatsAndWornSalePrice) {
  // The entry shows this same shared record, so the values set below reach the view without
  // another lookup.
  const auto gun = std::static_pointer_cast<GunItemData>(AddToBackpack(101));
  gun->durability = 200;
  // The sale value divides the price first: 1005 / 10 drops to 100, so the odd 5 coins add nothing
  // to the result.
  gun->price = 1005;
  // Damage and fire rate are drawn against a full bar of 10, so 7 fills 0.7 and 4 fills 0.4.
  // Durability is drawn against 400, so 200 fills half.
  gun->damage = 7;
  gun->shotSpeed = 4;
  Open(BP_PanelType::背包和仓库);
  Choose(EntryOf(gun));
  EXPECT_EQ(details().titleName->text, gun->itemName);
  EXPECT_TRUE(details().bulletName->gameObject().activeSelf());
  EXPECT_EQ(details().bulletName->text, std::string(BulletDisplayName(gun->bulletType)));
  EXPECT_FALSE(details().effetText->gameObject().activeSelf());
  EXPECT_EQ(details().slider1Text->text, "伤害");
  EXPECT_FLOAT_EQ(details().slider1->fillAmount(), 0.7f);
  EXPECT_EQ(details().slider2Text->text, "射速");
  EXPECT_FLOAT_EQ(details().slider2->fillAmount(), 0.4f);
  EXPECT_EQ(details().slider3Text->text, "耐久度");
  EXPECT_FLOAT_EQ(details().slider3->fillAmount(), 0.5f);
  EXPECT_EQ(details().slider1Value->text, "7");
  EXPECT_EQ(details().slider2Value->text, "4");
  EXPECT_EQ(details().slider3Value->text, "200/400");
  EXPECT_EQ(details().priceText->text, "50");  // 200 × (1005 / 10) / 400
  // The label beside the number is the text on its parent object, and it changes with the panel
  // that opened the view.
  EXPECT_EQ(details().priceText->gameObject().parent()->GetComponent<engine::ui::Text>()->text, "参考售价");
  // Position and scale of the icon depend on the kind: this rifle sits at 160 and is enlarged, a
  // handgun sits at 160 unscaled, and armour and supplies sit at 115.
  EXPECT_FLOAT_EQ(details().showIcon->transform().localPosition().y, 160);
  EXPECT_FLOAT_EQ(details().showIcon->transform().localScale().x, 1.2f);
}

// Choosing the same entry again must read its record again: the calibre changes between choices
// while the entry stays the same. The sniper round shows that the other names pass through as they
// are.
TEST_F(ItemShowPanelTest, TheCalibreLineNamesTheTwoRifleRoundsByTheirDisplayNames) {
  const std::pair<BulletType, const char*> cases[] = {
      {BulletType::七点六二子弹, "7.62子弹"}, {BulletType::五点五六子弹, "5.56子弹"}, {BulletType::狙击枪子弹, "狙击枪子弹"}};
  const auto gun = std::static_pointer_cast<GunItemData>(AddToBackpack(101));
  Open(BP_PanelType::仅背包);
  for (const auto& [type, name] : cases) {
    gun->bulletType = type;
    Choose(EntryOf(gun));
    EXPECT_EQ(details().bulletName->text, name);
  }
}

// The armour is chosen right after a gun in the same open view, so this also checks that the gun's
// calibre line, third bar and icon position do not linger.
TEST_F(ItemShowPanelTest, AHandgunSitsUnscaledAndAnArmourShowsTwoBars) {
  const auto pistol = AddToBackpack(301);
  const auto vest = std::static_pointer_cast<ArmorItemData>(AddToBackpack(1201));
  // 100 against 400 fills the second bar to 0.25. The protection level has a scale of its own, out
  // of 5.
  vest->durability = 100;
  Open(BP_PanelType::仅背包);
  Choose(EntryOf(pistol));
  EXPECT_FLOAT_EQ(details().showIcon->transform().localPosition().y, 160);
  EXPECT_FLOAT_EQ(details().showIcon->transform().localScale().x, 1);
  Choose(EntryOf(vest));
  EXPECT_EQ(details().titleName->text, vest->itemName);
  EXPECT_FALSE(details().bulletName->gameObject().activeSelf());
  EXPECT_EQ(details().slider1Text->text, "防护等级");
  EXPECT_FLOAT_EQ(details().slider1->fillAmount(), static_cast<float>(vest->defendLevel) / 5);
  EXPECT_FLOAT_EQ(details().slider2->fillAmount(), 0.25f);
  EXPECT_EQ(details().slider1Value->text, std::to_string(vest->defendLevel) + "/5");
  EXPECT_EQ(details().slider2Value->text, "100/400");
  EXPECT_FALSE(details().slider3->gameObject().parent()->activeSelf());
  EXPECT_FLOAT_EQ(details().showIcon->transform().localPosition().y, 115);
}

// The right-hand number is the larger of 400 and the item's own durability. 399 reads "399/400",
// while 520 reads "520/520" and fills the bar exactly, so the fill never passes 1.
TEST_F(ItemShowPanelTest, TheDurabilityNumberIsTheItemsOwnAgainstItsWearWhenNew) {
  struct Case {
    int durability;
    const char* shown;
    float fill;
  };
  // A record worn out, and one a save left above what the catalogue gives a new one.
  const Case cases[] = {{0, "0/400", 0}, {399, "399/400", 399 / 400.0f}, {520, "520/520", 1}};
  const auto gun = std::static_pointer_cast<GunItemData>(AddToBackpack(101));
  const auto helmet = AddToBackpack(1105);
  Open(BP_PanelType::仅背包);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.durability);
    // Both kinds get the same wear because they show it in different bars: the third for a gun,
    // the second for armour.
    gun->durability = helmet->durability = c.durability;
    Choose(EntryOf(gun));
    EXPECT_EQ(details().slider3Value->text, c.shown);
    EXPECT_FLOAT_EQ(details().slider3->fillAmount(), c.fill);
    Choose(EntryOf(helmet));
    EXPECT_EQ(details().slider2Value->text, c.shown);
    EXPECT_FLOAT_EQ(details().slider2->fillAmount(), c.fill);
  }
}

struct SupplyCase {
  int index;
  int amount;  // saveNum or healNum set on the record
  const char* effect;
};

// Supplies have no wear, so the price is shown undivided, and the effect line takes its number
// from the record instead of a fixed text.
TEST_F(ItemShowPanelTest, SuppliesShowTheirEffectNoBarsAndTheirFullPrice) {
  const SupplyCase cases[] = {
      {1301, 30, "使用补充30发子弹"},
      {1401, 25, "使用回复生命25点"},
      {2101, 0, ""},
  };
  for (const SupplyCase& c : cases) {
    SCOPED_TRACE(c.index);
    ClearInventory();
    const auto item = AddToBackpack(c.index);
    // The dynamic casts pick out the field to set by the record's real type. A 2101 matches
    // neither, so its amount goes unused and no effect line is expected.
    if (auto* b = dynamic_cast<BulletItemData*>(item.get())) b->saveNum = c.amount;
    if (auto* h = dynamic_cast<HealItemData*>(item.get())) h->healNum = c.amount;
    Open(BP_PanelType::背包和仓库);
    Choose(EntryOf(item));
    EXPECT_EQ(details().effetText->gameObject().activeSelf(), std::string(c.effect) != "");
    if (std::string(c.effect) != "") {
      EXPECT_EQ(details().effetText->text, c.effect);
    }
    // The parent of each bar is what gets switched off, so the check looks there and not at the
    // bar image.
    for (engine::ui::Image* bar : {details().slider1, details().slider2, details().slider3})
      EXPECT_FALSE(bar->gameObject().parent()->activeSelf());
    EXPECT_EQ(details().priceText->text, std::to_string(item->price));
    EXPECT_FLOAT_EQ(details().showIcon->transform().localPosition().y, 115);
    PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, true);
  }
}

// OpenShow works from a bare record, with no entry chosen. For the market it gives the catalogue
// price instead of the sale value, and a name looked up with the skin flag off.
TEST_F(ItemShowPanelTest, OutsideTheBackpackTheViewShowsTheUnitPriceWithoutSkins) {
  const auto gun = Item(101, 100);
  Open(BP_PanelType::背包和仓库);
  details().gameObject().SetActive(true);
  ASSERT_TRUE(details().OpenShow(*gun, PanelType::MarketPanel));
  EXPECT_EQ(details().priceText->text, std::to_string(gun->price));
  EXPECT_EQ(details().priceText->gameObject().parent()->GetComponent<engine::ui::Text>()->text, "参考单价");
  EXPECT_EQ(details().titleName->text, ItemDicManager::instance->GetItemName(101, false));
}

TEST_F(ItemShowPanelTest, ARecordOfNoItemKindIsReportedAndNotShown) {
  ItemDataBase odd;
  odd.itemIndex = 5;
  odd.itemType = ItemType::无;
  // Hidden beforehand, so the last check shows that the refused call did not open the view by
  // itself.
  details().gameObject().SetActive(false);
  EXPECT_FALSE(details().OpenShow(odd, PanelType::BackpackPanel));
  EXPECT_TRUE(engine::Log::Contains("类型错误"));
  EXPECT_FALSE(details().gameObject().activeSelf());
}

// ---- the sale value ----

struct SaleCase {
  int index;
  int durability;
  int price;
  int value;
};

// Guns and armour sell for durability × (price / 10) / 400 in whole numbers, while supplies sell
// for their full price. With durability 399 and price 10 the product is 399 × 1, and dividing by
// 400 leaves 0.
TEST_F(ItemShowPanelTest, TheSaleValueDividesInTheOrderWrittenAndStaysInRange) {
  // The extreme rows need care in the arithmetic: 400 × (INT_MAX / 10) is already far beyond 32
  // bits before the division brings it back. A durability of -40 would give -10 and is held at 0,
  // so a sale never takes coins.
  const SaleCase cases[] = {
      {101, 200, 1000, 50},     {101, 200, 1005, 50},  {101, 399, 10, 0},
      {1101, 400, 3000, 300},   {1201, 1, 3999, 0},    {101, 400, INT_MAX, INT_MAX / 10},
      {101, INT_MAX, INT_MAX, INT_MAX},  // a record no game writes: the value stops at the end of the range
      {101, -40, 1000, 0},      {1301, 1, 150, 150},   {1401, 1, 80, 80},
      {2101, 1, 60, 60},
  };
  for (const SaleCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " " + std::to_string(c.durability) + " " + std::to_string(c.price));
    const auto item = Item(c.index);
    item->durability = c.durability;
    item->price = c.price;
    EXPECT_EQ(Loadout::SaleValue(*item), c.value);
  }
  // A record of no kind yields no value at all, which a caller can tell apart from a worn-out item
  // worth 0.
  ItemDataBase none;
  none.itemType = ItemType::无;
  EXPECT_EQ(Loadout::SaleValue(none), std::nullopt);
}

// The gun is worth 200 × 100 / 400 = 50. Coins, list, entry and view have to change together, and
// the second sale shows that the screen still works after the first one removed an entry.
TEST_F(ItemShowPanelTest, SellingAddsExactlyTheSaleValueAndTheItemLeavesItsList) {
  gm().coinNum = 1000;
  const auto gun = AddToWarehouse(101);
  gun->durability = 200;
  gun->price = 1000;
  const auto food = AddToBackpack(1401);
  Open(BP_PanelType::背包和仓库);
  Choose(EntryOf(gun));
  details().sell->Click();
  EXPECT_EQ(gm().coinNum, 1050);
  EXPECT_TRUE(gm().loadout.wareHourseItems.empty());
  EXPECT_EQ(EntryOf(gun), nullptr);
  EXPECT_FALSE(details().gameObject().activeSelf());
  Choose(EntryOf(food));
  details().sell->Click();
  EXPECT_EQ(gm().coinNum, 1050 + food->price);
  EXPECT_TRUE(gm().loadout.backpackItems.empty());
  // The coin text is compared after a frame has run, not straight after the click.
  Frames(1);
  EXPECT_EQ(panel().coinText->text, std::to_string(gm().coinNum));
}

// At a durability of 400 this gun would bring 10000 coins with room for only 10, so a plain
// addition would overflow. The balance is held at INT_MAX.
TEST_F(ItemShowPanelTest, ASaleNearTheTopOfTheRangeStopsThere) {
  gm().coinNum = INT_MAX - 10;
  const auto gun = AddToBackpack(101);
  gun->price = 100000;
  Open(BP_PanelType::背包和仓库);
  Choose(EntryOf(gun));
  details().sell->Click();
  EXPECT_EQ(gm().coinNum, INT_MAX);
}

// Payment depends on the record still being found in its list. Without that condition, an outdated
// entry could be paid for a record that had already gone.
TEST_F(ItemShowPanelTest, AnEntryWhoseRecordIsNoLongerInItsListSellsForNothing) {
  gm().coinNum = 0;
  const auto gun = AddToBackpack(101);
  Open(BP_PanelType::背包和仓库);
  Choose(EntryOf(gun));
  gm().loadout.backpackItems.clear();  // taken away behind the screen's back
  details().sell->Click();
  EXPECT_EQ(gm().coinNum, 0);
}

// ---- moving items ----

TEST_F(ItemShowPanelTest, EquippingOverAFilledSlotSwapsTheTwo) {
  const auto old = EquipMain(101);
  const auto chosen = AddToBackpack(102);
  AddToBackpack(1401);
  Open(BP_PanelType::仅背包);
  Choose(EntryOf(chosen));
  details().equipOrChangeMain->Click();
  EXPECT_EQ(gm().loadout.nowUseMainWeapon, chosen);
  EXPECT_EQ(gm().loadout.backpackItems.size(), 2u);
  // Searched for instead of read at an index, because the position of the returned gun is not part
  // of the rule.
  EXPECT_NE(std::find(gm().loadout.backpackItems.begin(), gm().loadout.backpackItems.end(), old), gm().loadout.backpackItems.end());
  // The old gun's entry must carry its new place, since the buttons it offers depend on that.
  EXPECT_EQ(EntryOf(old)->placeType, ItemPlace::背包);
  EXPECT_EQ(panel().mainWeaponItemNow->thisData, chosen);
  // Only the slot that changed is marked.
  EXPECT_TRUE(gm().loadout.weaponChangeMarks.mainHasChange);
  EXPECT_FALSE(gm().loadout.weaponChangeMarks.supHasChange);
  EXPECT_FALSE(details().gameObject().activeSelf());
}

// The old gun goes back to the list the chosen one came from, here the loot and not the backpack.
// The caller's own list is changed.
TEST_F(ItemShowPanelTest, EquippingFromTheLootListLeavesTheOldGunThere) {
  const auto old = EquipMain(101);
  ItemList loot{Item(401)};
  // Kept before the click, because loot[0] is a different record afterwards.
  const auto chosen = loot[0];
  OpenLoot(loot);
  Choose(EntryOf(chosen));
  details().equipOrChangeMain->Click();
  EXPECT_EQ(gm().loadout.nowUseMainWeapon, chosen);
  ASSERT_EQ(loot.size(), 1u);
  EXPECT_EQ(loot[0], old);
  EXPECT_EQ(EntryOf(old)->placeType, ItemPlace::战利品);
}

struct EquipCase {
  int index;
  bool second;  // the secondary button
  NowEquipType slot;
};

// The slots start empty, so nothing comes back to the warehouse and it ends up empty. The two
// armour rows expect all three marks to be down.
TEST_F(ItemShowPanelTest, EachKindGoesIntoItsSlotAndMarksTheWeaponsThatChanged) {
  const EquipCase cases[] = {
      {101, false, NowEquipType::主武器}, {101, true, NowEquipType::副武器}, {301, false, NowEquipType::手枪},
      {1101, false, NowEquipType::头盔},  {1201, false, NowEquipType::防弹衣},
  };
  for (const EquipCase& c : cases) {
    SCOPED_TRACE(c.index);
    ClearInventory();
    const auto stored = AddToWarehouse(c.index);
    Open(BP_PanelType::背包和仓库);
    Choose(EntryOf(stored));
    (c.second ? details().equipOrChangeSup : details().equipOrChangeMain)->Click();
    EXPECT_EQ(gm().loadout.Equipped(c.slot), stored);
    EXPECT_TRUE(gm().loadout.wareHourseItems.empty());
    // Row two expects this mark to be down after row one raised it, so marks must not carry over
    // between rows.
    EXPECT_EQ(gm().loadout.weaponChangeMarks.mainHasChange, c.slot == NowEquipType::主武器);
    EXPECT_EQ(gm().loadout.weaponChangeMarks.supHasChange, c.slot == NowEquipType::副武器);
    EXPECT_EQ(gm().loadout.weaponChangeMarks.handgunHasChange, c.slot == NowEquipType::手枪);
    PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, true);
  }
}

// The button is hidden for a handgun, so the method is called directly. The refusal must come
// before anything moves: the pistol stays in the backpack and the slot stays empty.
TEST_F(ItemShowPanelTest, AHandgunCannotBeTheSecondaryWeapon) {
  const auto pistol = AddToBackpack(301);
  Open(BP_PanelType::仅背包);
  Choose(EntryOf(pistol));
  details().EquipOrChangeSup();
  EXPECT_TRUE(engine::Log::Contains("类型错误"));
  // An empty slot holds a record with index -1, not a null pointer, so it can be read without a
  // null check.
  EXPECT_EQ(gm().loadout.nowUseSupWeapon->itemIndex, -1);
  EXPECT_EQ(gm().loadout.backpackItems.size(), 1u);
}

// The loaded rounds are counted on the player, not on the gun. Unequipping adds them to the stock
// and sets the player's count to 0, so the 30 rounds exist once.
TEST_F(ItemShowPanelTest, UnequippingDuringAMatchReturnsTheLoadedRounds) {
  Player& player = StartLevel();
  const auto gun = EquipMain(101);
  player.mainWeaponBulletNum = 30;
  const int stock = gm().loadout.BulletNum(gun->bulletType);
  Open(BP_PanelType::仅背包);
  Choose(SlotEntry(NowEquipType::主武器));
  details().removeEqui->Click();
  EXPECT_EQ(gm().loadout.BulletNum(gun->bulletType), stock + 30);
  EXPECT_EQ(player.mainWeaponBulletNum, 0);
  EXPECT_EQ(gm().loadout.nowUseMainWeapon->itemIndex, -1);
  EXPECT_EQ(Indices(gm().loadout.backpackItems), std::vector<int>{101});
  // With the gun gone, the slot shows its own name again.
  EXPECT_EQ(panel().mainWeaponText->text, "主武器");
}

// A rifle swapped for a shotgun in a match, then the battle screen reloads the
// new gun: the rifle's twelve rounds are 7.62 again, none of them shotgun shells.
TEST_F(ItemShowPanelTest, SwappingGunsInAMatchNeverMovesRoundsToAnotherCalibre) {
  // The rounds have to go back under the old gun's calibre: 50 + 12 = 62. The shotgun holds 5, but
  // the stock has 3, so the reload takes all 3 and leaves 0.
  Player& player = StartLevel();
  EquipMain(101);  // 7.62
  player.mainWeaponBulletNum = 12;
  gm().loadout.ARBulletNum = 50;
  gm().loadout.SGBulletNum = 3;
  const auto shotgun = AddToBackpack(201);  // shells, 5 a magazine
  Open(BP_PanelType::仅背包);
  Choose(EntryOf(shotgun));
  details().equipOrChangeMain->Click();
  ASSERT_EQ(gm().loadout.nowUseMainWeapon, shotgun);
  EXPECT_EQ(gm().loadout.ARBulletNum, 62);
  // Opening this panel is what loads the new gun, so the counts on the player are read after it.
  PanelManager::instance->OpenPanel(PanelType::ControllerPanel, true);
  EXPECT_EQ(player.mainWeaponBulletNum, 3);
  EXPECT_EQ(gm().loadout.SGBulletNum, 0);
  EXPECT_EQ(gm().loadout.ARBulletNum, 62);
}

// No level is started, so there are no loaded rounds to give back. The gun still moves, and the
// stock must stay exactly as it was.
TEST_F(ItemShowPanelTest, UnequippingInTheMainMenuTouchesNoStock) {
  const auto gun = EquipMain(101);
  const int stock = gm().loadout.BulletNum(gun->bulletType);
  Open(BP_PanelType::背包和仓库);
  Choose(SlotEntry(NowEquipType::主武器));
  details().removeEqui->Click();
  EXPECT_EQ(gm().loadout.BulletNum(gun->bulletType), stock);
  EXPECT_EQ(Indices(gm().loadout.backpackItems), std::vector<int>{101});
}

// The other way out of a slot. In this level the warehouse can be opened while a player holds
// loaded rounds, so this route has to return them just as unequipping does.
TEST_F(ItemShowPanelTest, AGunMovedFromItsSlotToTheWarehouseInTheSchoolModeTakesItsRoundsBack) {
  Player& player = StartLevel(MapType::SchoolZone);
  const auto gun = EquipMain(101);
  player.mainWeaponBulletNum = 12;
  const int stock = gm().loadout.BulletNum(gun->bulletType);
  Open(BP_PanelType::背包和仓库);
  Choose(SlotEntry(NowEquipType::主武器));
  details().setToWH->Click();
  EXPECT_EQ(gm().loadout.BulletNum(gun->bulletType), stock + 12);
  EXPECT_EQ(Indices(gm().loadout.wareHourseItems), std::vector<int>{101});
  EXPECT_EQ(gm().loadout.nowUseMainWeapon->itemIndex, -1);
}

TEST_F(ItemShowPanelTest, AFullBackpackRefusesAndLeavesTheDetailsOpen) {
  // Twelve records fill the backpack, so one more of any kind must be refused.
  for (int i = 0; i < 12; ++i) AddToBackpack(1401);
  const auto gun = EquipMain(101);
  const auto stored = AddToWarehouse(1301);
  Open(BP_PanelType::背包和仓库);
  // Each row pairs an entry with a pointer to the button member, so both routes into the backpack
  // run through the same checks.
  struct {
    PropItem* entry;
    engine::ui::Button* ItemShowPanel::*button;
  } refusals[] = {{SlotEntry(NowEquipType::主武器), &ItemShowPanel::removeEqui}, {EntryOf(stored), &ItemShowPanel::setToBP}};
  for (const auto& r : refusals) {
    Choose(r.entry);
    // Closed before the click, so a visible hint afterwards was raised by this click and not by
    // the row before.
    PanelManager::instance->mainHintPanel->CloseMainHintPanel();
    (details().*r.button)->Click();
    EXPECT_TRUE(PanelManager::instance->mainHintPanel->gameObject().activeSelf());
    EXPECT_EQ(PanelManager::instance->mainHintPanel->hintText->text, "背包已满");
    EXPECT_TRUE(details().gameObject().activeSelf());
  }
  // A refusal must lose nothing: the gun is still worn and the box is still stored.
  EXPECT_EQ(gm().loadout.backpackItems.size(), 12u);
  EXPECT_EQ(gm().loadout.nowUseMainWeapon, gun);
  EXPECT_EQ(Indices(gm().loadout.wareHourseItems), std::vector<int>{1301});
}

// The record's own bulletType selects the stock to fill, and the box is used up in the same step.
TEST_F(ItemShowPanelTest, UsingAmmunitionFillsTheStockOfItsCalibre) {
  const auto box = std::static_pointer_cast<BulletItemData>(AddToBackpack(1303));
  box->saveNum = 30;
  const int stock = gm().loadout.BulletNum(box->bulletType);
  Open(BP_PanelType::仅背包);
  Choose(EntryOf(box));
  details().useBtn->Click();
  EXPECT_EQ(gm().loadout.BulletNum(box->bulletType), stock + 30);
  EXPECT_TRUE(gm().loadout.backpackItems.empty());
}

// Asks only that the health rises and the kit is gone; the exact gain is left open.
TEST_F(ItemShowPanelTest, UsingAHealingItemHealsThePlayer) {
  Player& player = StartLevel();
  const auto kit = std::static_pointer_cast<HealItemData>(AddToBackpack(1401));
  player.SetHP(100);
  Open(BP_PanelType::仅背包);
  Choose(EntryOf(kit));
  details().useBtn->Click();
  EXPECT_GT(player.HP(), 100);
  EXPECT_TRUE(gm().loadout.backpackItems.empty());
}

// Without a level there is nobody to heal, so the kit must not be used up. Removing it before
// looking for the player would break this.
TEST_F(ItemShowPanelTest, AHealingItemWithNoPlayerToHealStaysInTheBackpack) {
  const auto kit = AddToBackpack(1401);
  Open(BP_PanelType::仅背包);
  Choose(EntryOf(kit));
  details().useBtn->Click();
  EXPECT_EQ(gm().loadout.backpackItems.size(), 1u);
  EXPECT_NE(EntryOf(kit), nullptr);
}

// The level is started first, because the result is counted among the items lying on its ground.
TEST_F(ItemShowPanelTest, DroppingPutsTheItemOnTheGround) {
  StartLevel();
  const auto gun = AddToBackpack(102);
  Open(BP_PanelType::仅背包);
  Choose(EntryOf(gun));
  details().discard->Click();
  EXPECT_TRUE(gm().loadout.backpackItems.empty());
  EXPECT_EQ(ItemsOnTheGround(), 1u);
}

// The loot mode offers no such button, so the method is called directly. The view closes, but the
// record must neither leave the loot nor reach the warehouse.
TEST_F(ItemShowPanelTest, LootCannotGoStraightToTheWarehouse) {
  ItemList loot{Item(1401)};
  OpenLoot(loot);
  Choose(EntryOf(loot[0]));
  details().SetItemToWareHourse();
  EXPECT_EQ(loot.size(), 1u);
  EXPECT_TRUE(gm().loadout.wareHourseItems.empty());
  EXPECT_FALSE(details().gameObject().activeSelf());
}

}  // namespace
