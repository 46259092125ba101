// The loadout model on its own: which item fits which slot, each operation's
// main path and refusals, rounds that go back to their own calibre, and a long
// random walk of operations that never copies or loses an item or a round.
#include "core/Loadout.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "items/BulletItemData.h"
#include "items/HealItemData.h"
#include "items/SellItemData.h"

namespace {

// Each call makes a new gun. The tests compare items by pointer, so two guns with the same index
// and type still count as different items.
std::shared_ptr<GunItemData> Gun(int index, ItemType type, BulletType calibre) {
  auto g = std::make_shared<GunItemData>();
  g->itemIndex = index;
  g->itemType = type;
  g->bulletType = calibre;
  g->price = 1000;
  g->durability = 400;
  g->saveBulletsNum = 30;
  return g;
}

std::shared_ptr<ArmorItemData> Armour(int index, ItemType type) {
  auto a = std::make_shared<ArmorItemData>();
  a->itemIndex = index;
  a->itemType = type;
  a->price = 800;
  a->durability = 200;
  return a;
}

// The index is the same whatever the healing amount, so two healing items can be told apart only
// by pointer or by healNum.
std::shared_ptr<HealItemData> Heal(int hp) {
  auto h = std::make_shared<HealItemData>();
  h->itemIndex = 1401;
  h->itemType = ItemType::回复药;
  h->healNum = hp;
  h->price = 50;
  return h;
}

// The index is 1300 plus the number of the calibre, which gives each calibre's box an index of its
// own. The rounds in saveNum are what Use adds to the stock.
std::shared_ptr<BulletItemData> AmmoBox(BulletType calibre, int rounds) {
  auto b = std::make_shared<BulletItemData>();
  b->itemIndex = 1300 + static_cast<int>(calibre);
  b->itemType = ItemType::子弹;
  b->bulletType = calibre;
  b->saveNum = rounds;
  b->price = 30;
  return b;
}

std::shared_ptr<SellItemData> Valuable() {
  auto s = std::make_shared<SellItemData>();
  s->itemIndex = 1501;
  s->itemType = ItemType::换金道具;
  s->price = 700;
  return s;
}

// These are functions and not ready-made guns, so no test can hand a gun it has changed, or one
// still sitting in a list, to the next.
const auto kRifle = [] { return Gun(101, ItemType::突击步枪, BulletType::七点六二子弹); };
const auto kShotgun = [] { return Gun(201, ItemType::霰弹枪, BulletType::霰弹枪子弹); };
const auto kHandgun = [] { return Gun(301, ItemType::手枪, BulletType::手枪子弹); };
const auto kSniper = [] { return Gun(401, ItemType::狙击枪, BulletType::狙击枪子弹); };

// A new fixture is built for each test, so the slots, lists and stocks start afresh. The loot list
// stands outside the loadout because it belongs to whatever is being searched; calls that need it
// get it passed in.
class LoadoutTest : public ::testing::Test {
 protected:
  Loadout l;
  ItemList loot;
};

TEST_F(LoadoutTest, EachSlotTakesOnlyItsKind) {
  struct Case {
    std::shared_ptr<ItemDataBase> item;
    const char* fits;  // the slots it fits, as the first letters M S H h B
  };
  const Case cases[] = {
      {kRifle(), "MS"},
      {kShotgun(), "MS"},
      {kHandgun(), "H"},
      {Armour(1101, ItemType::防弹头盔), "h"},
      {Armour(1201, ItemType::防弹衣), "B"},
      {Heal(30), ""},
      {AmmoBox(BulletType::七点六二子弹, 60), ""},
      {std::make_shared<GunItemData>(), ""},  // the empty record is no gun of any kind
  };
  // The letters are case-sensitive: a capital H is the handgun slot, a small h the helmet slot.
  // The rifle's "MS" contains neither, so Fits must say no for both of them, and for B as well.
  const std::pair<NowEquipType, char> slots[] = {{NowEquipType::主武器, 'M'},
                                                 {NowEquipType::副武器, 'S'},
                                                 {NowEquipType::手枪, 'H'},
                                                 {NowEquipType::头盔, 'h'},
                                                 {NowEquipType::防弹衣, 'B'}};
  for (const Case& c : cases)
    for (const auto& [slot, letter] : slots)
      EXPECT_EQ(Loadout::Fits(slot, *c.item), std::string(c.fits).find(letter) != std::string::npos)
          << c.item->itemIndex << " in slot " << letter;
}

TEST_F(LoadoutTest, EquippingSwapsWithTheSlotsItemInTheListItCameFrom) {
  const auto old = kRifle();
  const auto chosen = kShotgun();
  l.nowUseMainWeapon = old;
  // The loot list is no member of the loadout, so its entry here and the pointer given to Equip
  // have to name the same list.
  const std::pair<ItemPlace, ItemList*> places[] = {
      {ItemPlace::背包, &l.backpackItems}, {ItemPlace::仓库, &l.wareHourseItems}, {ItemPlace::战利品, &loot}};
  for (const auto& [place, list] : places) {
    // The round before left the shotgun in the slot and its change mark set. Both are put back, or
    // the next round would swap the shotgun with itself and find the mark already true.
    l.nowUseMainWeapon = old;
    l.weaponChangeMarks.Reset(false);
    *list = {chosen};
    ASSERT_EQ(l.Equip(chosen, place, NowEquipType::主武器, &loot, nullptr), Loadout::Result::Done);
    EXPECT_EQ(l.nowUseMainWeapon, chosen);
    // The list held one item and holds one again: the old gun has taken the place of the chosen
    // one, with neither of them copied or lost.
    EXPECT_EQ(*list, ItemList{old});
    EXPECT_TRUE(l.weaponChangeMarks.mainHasChange);
    EXPECT_FALSE(l.weaponChangeMarks.supHasChange || l.weaponChangeMarks.handgunHasChange);
    list->clear();
  }
}

// An empty slot holds an empty record, not a null pointer. A plain swap would put that record into
// the backpack as if it were an item, so the list has to end up empty.
TEST_F(LoadoutTest, EquippingIntoAnEmptySlotPutsNothingBackAndArmourMarksNoWeapon) {
  const auto helmet = Armour(1101, ItemType::防弹头盔);
  l.backpackItems = {helmet};
  ASSERT_EQ(l.Equip(helmet, ItemPlace::背包, NowEquipType::头盔, nullptr, nullptr), Loadout::Result::Done);
  EXPECT_EQ(l.nowUseHeadArmor, helmet);
  EXPECT_TRUE(l.backpackItems.empty());
  EXPECT_FALSE(l.weaponChangeMarks.mainHasChange || l.weaponChangeMarks.supHasChange ||
               l.weaponChangeMarks.handgunHasChange);
}

TEST_F(LoadoutTest, ARefusedEquipChangesNothing) {
  const auto rifle = kRifle();
  const auto handgun = kHandgun();
  l.backpackItems = {rifle, handgun};
  // A sniper rifle fits the main slot, so the only ground for refusing this one is that no list
  // holds it.
  const auto stranger = kSniper();  // in no list
  struct Case {
    std::shared_ptr<ItemDataBase> item;
    ItemPlace from;
    NowEquipType slot;
  };
  const Case cases[] = {
      {handgun, ItemPlace::背包, NowEquipType::主武器},  // does not fit
      {rifle, ItemPlace::背包, NowEquipType::头盔},     {stranger, ItemPlace::背包, NowEquipType::主武器},  // not there
      {rifle, ItemPlace::仓库, NowEquipType::主武器},    // not in that list
      {rifle, ItemPlace::装备中, NowEquipType::主武器},  // a slot is no list
      {rifle, ItemPlace::战利品, NowEquipType::主武器},  // no loot open
  };
  // The cases share one loadout without a reset, since a refusal must leave it exactly as it was.
  // A change made by one case would also show up in those after it.
  for (const Case& c : cases) {
    EXPECT_EQ(l.Equip(c.item, c.from, c.slot, nullptr, nullptr), Loadout::Result::Refused);
    EXPECT_EQ(l.backpackItems, (ItemList{rifle, handgun}));
    EXPECT_TRUE(l.nowUseMainWeapon->IsEmpty());
    EXPECT_FALSE(l.weaponChangeMarks.mainHasChange);
  }
}

// A gun swapped for another of a different calibre while a match runs: the
// rounds in its magazine go back to its own calibre, never to the new gun's.
TEST_F(LoadoutTest, SwappingGunsInAMatchReturnsTheMagazineToTheOldGunsCalibre) {
  struct Case {
    NowEquipType slot;
    std::shared_ptr<GunItemData> old, chosen;
  };
  const Case cases[] = {
      {NowEquipType::主武器, kRifle(), kShotgun()},
      {NowEquipType::副武器, kSniper(), kRifle()},
      {NowEquipType::手枪, kHandgun(), Gun(302, ItemType::手枪, BulletType::手枪子弹)},
  };
  for (const Case& c : cases) {
    // A fresh loadout for each case starts every stock at zero, so the 12 found later can only
    // have come from this magazine.
    Loadout fresh;
    fresh.SetSlot(c.slot, c.old);
    fresh.backpackItems = {c.chosen};
    // The count is passed by pointer because Equip has to empty it: 12 rounds move to the old
    // gun's stock and the magazine reads 0. If it kept its 12, the same rounds would exist twice.
    int magazine = 12;
    ASSERT_EQ(fresh.Equip(c.chosen, ItemPlace::背包, c.slot, nullptr, &magazine), Loadout::Result::Done);
    EXPECT_EQ(magazine, 0);
    EXPECT_EQ(fresh.BulletNum(c.old->bulletType), 12) << c.old->itemIndex;
    // In the handgun case both guns share one calibre, so that stock rightly holds the 12 rounds
    // and a check for 0 would fail.
    if (c.chosen->bulletType != c.old->bulletType) {
      EXPECT_EQ(fresh.BulletNum(c.chosen->bulletType), 0);
    }
  }
}

TEST_F(LoadoutTest, UnequippingPutsTheItemInTheListAndTheRoundsInTheStock) {
  const auto rifle = kRifle();
  l.nowUseMainWeapon = rifle;
  int magazine = 20;
  // The rifle's 20 rounds land in ARBulletNum and the magazine drops to 0. The gun goes to the
  // warehouse while its rounds go to the common stock, so the two are kept apart from then on.
  ASSERT_EQ(l.Unequip(NowEquipType::主武器, ItemPlace::仓库, &magazine), Loadout::Result::Done);
  EXPECT_EQ(l.wareHourseItems, ItemList{rifle});
  EXPECT_TRUE(l.nowUseMainWeapon->IsEmpty());
  EXPECT_EQ(l.ARBulletNum, 20);
  EXPECT_EQ(magazine, 0);
  // Taking a gun off sets no change mark, unlike equipping one.
  EXPECT_FALSE(l.weaponChangeMarks.mainHasChange);
  // An empty slot gives nothing; armour has no magazine to empty.
  EXPECT_EQ(l.Unequip(NowEquipType::主武器, ItemPlace::背包, &magazine), Loadout::Result::Done);
  EXPECT_TRUE(l.backpackItems.empty());
  l.nowUseBodyArmor = Armour(1201, ItemType::防弹衣);
  // The pointer is passed for an armour slot on purpose: Unequip must look at the slot before it
  // touches the count, so the 5 stays.
  int notAMagazine = 5;
  ASSERT_EQ(l.Unequip(NowEquipType::防弹衣, ItemPlace::背包, &notAMagazine), Loadout::Result::Done);
  EXPECT_EQ(notAMagazine, 5);
  EXPECT_EQ(l.backpackItems.size(), 1u);
}

// The two refusals differ so that a caller can tell them apart: BackpackFull means there is no
// room, Refused means the loot is no place to unequip to at all. In both cases the gun must still
// be in its slot, so the target has to be checked before the slot is emptied.
TEST_F(LoadoutTest, UnequippingIntoAFullBackpackOrTheLootIsRefused) {
  l.backpackFullNum = 1;
  l.backpackItems = {Heal(10)};
  const auto rifle = kRifle();
  l.nowUseMainWeapon = rifle;
  EXPECT_EQ(l.Unequip(NowEquipType::主武器, ItemPlace::背包, nullptr), Loadout::Result::BackpackFull);
  EXPECT_EQ(l.Unequip(NowEquipType::主武器, ItemPlace::战利品, nullptr), Loadout::Result::Refused);
  EXPECT_EQ(l.nowUseMainWeapon, rifle);
  EXPECT_EQ(l.backpackItems.size(), 1u);
}

TEST_F(LoadoutTest, ItemsMoveOnlyAlongTheWaysTheScreensOffer) {
  struct Case {
    ItemPlace from, to;
    Loadout::Result result;
  };
  const Case cases[] = {
      {ItemPlace::战利品, ItemPlace::背包, Loadout::Result::Done},
      {ItemPlace::仓库, ItemPlace::背包, Loadout::Result::Done},
      {ItemPlace::背包, ItemPlace::仓库, Loadout::Result::Done},
      {ItemPlace::战利品, ItemPlace::仓库, Loadout::Result::Refused},  // through the backpack only
      {ItemPlace::背包, ItemPlace::战利品, Loadout::Result::Refused},
      {ItemPlace::仓库, ItemPlace::战利品, Loadout::Result::Refused},
      {ItemPlace::背包, ItemPlace::背包, Loadout::Result::Refused},
  };
  for (const Case& c : cases) {
    Loadout fresh;
    ItemList lootHere;
    const auto item = Heal(20);
    // List turns a place into the list behind it, and for the loot that is the one passed in. This
    // lets a single loop fill and inspect all three places.
    fresh.List(c.from, &lootHere)->push_back(item);
    EXPECT_EQ(fresh.Move(item, c.from, c.to, &lootHere), c.result);
    // A finished move leaves the item at its target, a refused one where it was. The comparison is
    // with a list of exactly one item, so a second copy fails as well.
    const ItemPlace at = c.result == Loadout::Result::Done ? c.to : c.from;
    EXPECT_EQ(*fresh.List(at, &lootHere), ItemList{item});
    // The source is empty only after a finished move; after a refusal it is the very list that
    // still holds the item.
    if (at != c.from) {
      EXPECT_TRUE(fresh.List(c.from, &lootHere)->empty());
    }
  }
}

// The backpack holds two items at a limit of 2, so taking from the loot and TryToGetPropItem must
// both turn a third away. With the limit at 3 the same call succeeds, which shows that the refusal
// left the found gun ready to be taken. New items go to the end of the backpack.
TEST_F(LoadoutTest, TakingIntoAFullBackpackIsRefusedAndLeavesTheLoot) {
  l.backpackFullNum = 2;
  l.backpackItems = {Heal(1), Heal(2)};
  const auto found = kRifle();
  loot = {found};
  EXPECT_EQ(l.TakeFromLoot(found, loot), Loadout::Result::BackpackFull);
  EXPECT_EQ(loot, ItemList{found});
  EXPECT_FALSE(l.TryToGetPropItem(kShotgun()));
  l.backpackFullNum = 3;
  EXPECT_EQ(l.TakeFromLoot(found, loot), Loadout::Result::Done);
  EXPECT_TRUE(loot.empty());
  EXPECT_EQ(l.backpackItems.back(), found);
}

TEST_F(LoadoutTest, UsingAnAmmunitionBoxFillsItsCalibre) {
  const auto box = AmmoBox(BulletType::狙击枪子弹, 15);
  l.backpackItems = {box};
  // Ammunition needs nobody to accept it, so no healing callback is given. The 15 rounds go to the
  // sniper calibre's stock, and the box leaves the backpack in the same call; that is why the
  // second use is refused and the stock stays at 15.
  EXPECT_EQ(l.Use(box, nullptr), Loadout::Result::Done);
  EXPECT_EQ(l.RFBulletNum, 15);
  EXPECT_TRUE(l.backpackItems.empty());
  EXPECT_EQ(l.Use(box, nullptr), Loadout::Result::Refused) << "used once only";
  EXPECT_EQ(l.RFBulletNum, 15);
}

TEST_F(LoadoutTest, AHealingItemIsSpentOnlyWhenSomeoneTakesTheHealing) {
  const auto medkit = Heal(40);
  l.backpackItems = {medkit};
  // The callback's answer decides whether the item is spent. When it returns false, the medkit
  // must still be in the backpack, so Use may remove it only after asking.
  EXPECT_EQ(l.Use(medkit, [](int) { return false; }), Loadout::Result::Refused);
  EXPECT_EQ(l.backpackItems, ItemList{medkit});
  int healed = 0;
  // The comma stores the amount first and then returns true, which accepts the healing.
  EXPECT_EQ(l.Use(medkit, [&healed](int hp) { return healed = hp, true; }), Loadout::Result::Done);
  EXPECT_EQ(healed, 40);
  EXPECT_TRUE(l.backpackItems.empty());
  // Gear and exchange items are not used; an item outside the backpack neither.
  const auto valuable = Valuable();
  const auto rifle = kRifle();
  l.backpackItems = {valuable, rifle};
  const auto inWarehouse = Heal(10);
  l.wareHourseItems = {inWarehouse};
  // The callback accepts everything, so each refusal comes from the item's kind or its place. The
  // casts give the three pointers one common type, which the braced list needs.
  for (const auto& item : {std::shared_ptr<ItemDataBase>(valuable), std::shared_ptr<ItemDataBase>(rifle),
                           std::shared_ptr<ItemDataBase>(inWarehouse)})
    EXPECT_EQ(l.Use(item, [](int) { return true; }), Loadout::Result::Refused);
  EXPECT_EQ(l.backpackItems.size(), 2u);
  EXPECT_EQ(l.wareHourseItems.size(), 1u);
}

TEST_F(LoadoutTest, SellingGivesTheSaleValueOnceAndOnlyFromTheBackpackOrWarehouse) {
  const auto rifle = kRifle();  // 400 of 400 durability at 1000: 100 coins
  const auto valuable = Valuable();
  l.wareHourseItems = {rifle};
  l.backpackItems = {valuable};
  const auto looted = Heal(5);
  loot = {looted};
  EXPECT_EQ(l.Sell(rifle, ItemPlace::仓库), 100);
  // The first sale took the rifle out of the list, so the second finds nothing and pays nothing.
  // An empty optional means no sale, which keeps it apart from a sale worth 0 coins.
  EXPECT_EQ(l.Sell(rifle, ItemPlace::仓库), std::nullopt);
  EXPECT_EQ(l.Sell(valuable, ItemPlace::仓库), std::nullopt) << "not in that list";
  // A valuable brings its full price of 700, unlike the rifle, which brought 100 at a price of
  // 1000.
  EXPECT_EQ(l.Sell(valuable, ItemPlace::背包), 700);
  EXPECT_EQ(l.Sell(looted, ItemPlace::战利品), std::nullopt);
  EXPECT_EQ(loot, ItemList{looted});
}

TEST_F(LoadoutTest, DroppingTakesTheItemOutOfTheBackpackOnly) {
  const auto rifle = kRifle();
  l.backpackItems = {rifle};
  l.wareHourseItems = {kShotgun()};
  // Drop hands back the item it removed, so the caller can put it somewhere. A null result means
  // that the item was not in the backpack and nothing was changed.
  EXPECT_EQ(l.Drop(l.wareHourseItems[0]), nullptr);
  EXPECT_EQ(l.Drop(rifle), rifle);
  EXPECT_TRUE(l.backpackItems.empty());
  EXPECT_EQ(l.wareHourseItems.size(), 1u);
}

TEST_F(LoadoutTest, LoadedRoundsGoBackToTheSlotsCalibre) {
  struct Case {
    NowEquipType slot;
    std::shared_ptr<GunItemData> gun;
    BulletType calibre;  // where 9 loaded rounds go; none: they are lost
  };
  const Case cases[] = {
      {NowEquipType::主武器, kRifle(), BulletType::七点六二子弹},
      {NowEquipType::副武器, kShotgun(), BulletType::霰弹枪子弹},
      {NowEquipType::主武器, std::make_shared<GunItemData>(), BulletType::无},  // a broken gun's rounds go with it
      {NowEquipType::手枪, kHandgun(), BulletType::手枪子弹},
      {NowEquipType::手枪, std::make_shared<GunItemData>(),
       BulletType::手枪子弹},                              // the handgun slot's are always handgun rounds
      {NowEquipType::主武器, kHandgun(), BulletType::无},  // a handgun has no long calibre
  };
  for (const Case& c : cases) {
    Loadout fresh;
    fresh.SetSlot(c.slot, c.gun);
    int magazine = 9;
    // The result tells whether a stock took the rounds. The magazine is emptied either way, so a
    // caller must not take 0 as a sign that the rounds were kept.
    EXPECT_EQ(fresh.ReturnLoadedRounds(c.slot, magazine), c.calibre != BulletType::无);
    EXPECT_EQ(magazine, 0);
    // The sum over all stocks shows that the 9 rounds went to one calibre and to no other. For a
    // handgun in the main slot it is 0, since those rounds are lost.
    int total = 0;
    for (const Loadout::Calibre& calibre : Loadout::Calibres()) total += fresh.*calibre.stock;
    EXPECT_EQ(total, c.calibre == BulletType::无 ? 0 : 9);
    // Asking for the calibre 无 is allowed and gives 0.
    EXPECT_EQ(fresh.BulletNum(c.calibre), c.calibre == BulletType::无 ? 0 : 9);
  }
}

TEST_F(LoadoutTest, TheSavedStockCountsTheRoundsInEachGunUnderItsCalibre) {
  l.nowUseMainWeapon = kRifle();
  l.nowUseSupWeapon = kSniper();
  l.ARBulletNum = 100;
  // The order is handgun, main weapon, second weapon. The rifle's 30 join the 100 in stock to make
  // 130, and the sniper rifle's 5 stand alone. The 7 count as handgun rounds although the handgun
  // slot is empty, because that slot has a fixed calibre.
  const LoadedRounds inMatch{7, 30, 5};
  std::map<BulletType, int> saved;
  for (const Loadout::Calibre& c : Loadout::Calibres()) saved[c.type] = l.StockWithLoaded(c, inMatch);
  EXPECT_EQ(saved[BulletType::七点六二子弹], 130);
  EXPECT_EQ(saved[BulletType::狙击枪子弹], 5);
  EXPECT_EQ(saved[BulletType::手枪子弹], 7);
  EXPECT_EQ(saved[BulletType::霰弹枪子弹], 0);
  EXPECT_EQ(l.ARBulletNum, 100) << "the live stock is not touched";
}

TEST_F(LoadoutTest, TheCalibreTableNamesEveryCalibreOnceWithItsOwnKey) {
  std::set<BulletType> types;
  std::set<std::string_view> keys;
  for (const Loadout::Calibre& c : Loadout::Calibres()) {
    types.insert(c.type);
    keys.insert(c.key->name);
    EXPECT_EQ(c.key->kind, PrefKind::Int);
  }
  EXPECT_EQ(types, (std::set<BulletType>{BulletType::手枪子弹, BulletType::霰弹枪子弹, BulletType::七点六二子弹,
                                         BulletType::狙击枪子弹, BulletType::五点五六子弹}));
  // The names are spelled out here and not taken from the table, so renaming a key that the saved
  // stock is stored under makes this test fail.
  EXPECT_EQ(keys,
            (std::set<std::string_view>{"HGBulletNum", "ARBulletNum", "SMGBulletNum", "SGBulletNum", "RFBulletNum"}));
  EXPECT_FALSE(Loadout::IsCalibre(BulletType::无));
}

}  // namespace
