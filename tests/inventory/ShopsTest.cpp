// Buying in the market and the school shop, and what an advert gives: the
// money, the warehouse, the stock and the save move together or not at all.
#include <gtest/gtest.h>

#include <climits>

#include "core/GameManager.h"
#include "core/MainHintPanel.h"
#include "core/PanelManager.h"
#include "core/Purchase.h"
#include "engine/GameObject.h"
#include "inventory/MarketItem.h"
#include "inventory/MarketPanel.h"
#include "inventory/PropBuyPanel.h"
#include "inventory/SchoolShopPanel.h"
#include "inventory/ShopItem.h"
#include "inventory/ShopPanel.h"
#include "items/ItemDicManager.h"
#include "prefs/PlayerPrefs.h"
#include "support/BindingFaults.h"
#include "support/MainSceneTest.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// The tests run on the booted main scene and check the balance, the warehouse and the ammunition
// stock after each deal. The warehouse is emptied once Boot has run, so the record counts start
// from zero; the game manager is reached through its singleton, which the setup relies on after
// booting.
class ShopsTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Boot();
    gm().loadout.wareHourseItems.clear();
  }
  GameManager& gm() { return *GameManager::instance; }
  MarketPanel& market() { return *PanelManager::instance->Panel<MarketPanel>(); }
  // Entries are found by object name, "Item" followed by the index. A missing one gives null,
  // which the caller has to check.
  MarketItem* Entry(MarketTabs& tabs, int index) {
    engine::GameObject* g = tabs.list.marketItemListT->FindChild("Item" + std::to_string(index));
    return g ? g->GetComponent<MarketItem>() : nullptr;
  }
};

struct BuyCase {
  const char* what;
  int itemIndex;
  // True pays in silver coins, at a tenth of the price.
  bool sliver;
  int buyNum;
  // Held in the currency the row pays with; the other one is set to 0.
  int balance;
  Purchase::Result result;
  int balanceAfter;
  int records;
};

// 302 is a handgun priced 500 in the catalogue.
const BuyCase kBuys[] = {
    {"three guns paid exactly", 302, false, 3, 1500, Purchase::Result::Done, 0, 3},
    {"one coin short", 302, false, 3, 1499, Purchase::Result::NotEnoughMoney, 1499, 0},
    {"a tenth in silver coins", 302, true, 3, 150, Purchase::Result::Done, 0, 3},
    {"silver one short", 302, true, 3, 149, Purchase::Result::NotEnoughMoney, 149, 0},
    {"no quantity", 302, false, 0, 1500, Purchase::Result::Refused, 1500, 0},
    {"over the bound", 302, false, Purchase::kMaxBuyNum + 1, INT_MAX, Purchase::Result::Refused, INT_MAX, 0},
};

// Three guns at 500 cost 1500, so 1500 passes and 1499 is refused whole, not cut down to two guns.
// In silver the unit price is 50 and the same order costs 150.
TEST_F(ShopsTest, APurchasePaysDeliversSeparateRecordsAndMagazinesOrChangesNothing) {
  for (const BuyCase& c : kBuys) {
    SCOPED_TRACE(c.what);
    gm().loadout.wareHourseItems.clear();
    // With the other currency at zero, a purchase charged to the wrong balance cannot pass.
    gm().coinNum = c.sliver ? 0 : c.balance;
    gm().sliverCoinNum = c.sliver ? c.balance : 0;
    gm().loadout.HGBulletNum = 0;
    const auto gun = ItemDicManager::instance->GetGunByIndex(c.itemIndex);
    EXPECT_EQ(Purchase::Buy(gm(), *gun, c.buyNum, c.sliver, std::nullopt), c.result);
    EXPECT_EQ(c.sliver ? gm().sliverCoinNum : gm().coinNum, c.balanceAfter);
    ASSERT_EQ(gm().loadout.wareHourseItems.size(), static_cast<size_t>(c.records));
    // Each gun brings one magazine, so three guns add three times saveBulletsNum, and a refused
    // row adds none.
    EXPECT_EQ(gm().loadout.HGBulletNum, c.records * gun->saveBulletsNum);
    if (c.result == Purchase::Result::Done) {  // saved with the purchase
      // The -1 default tells a key that was never saved from a saved balance of 0.
      EXPECT_EQ(engine::PlayerPrefs::GetInt(c.sliver ? "sliverCoinNum" : "coinNum", -1), c.balanceAfter);
    }
    // The independence check needs two records, which the refused rows do not have.
    if (c.records < 2) continue;
    gm().loadout.wareHourseItems[0]->durability -= 100;  // wearing one wears only that one
    EXPECT_EQ(gm().loadout.wareHourseItems[1]->durability, gun->durability);
    EXPECT_NE(gm().loadout.wareHourseItems[0].get(), gm().loadout.wareHourseItems[1].get());
  }
}

// INT_MAX / 3 times 3 is 2147483646 and still fits, while a fourth would overflow, so the limit is
// 3. A price of 0 must not be divided by and gets the general bound.
TEST_F(ShopsTest, TheQuantityStaysWhereTheTotalFitsA32BitInteger) {
  EXPECT_EQ(Purchase::MaxBuyNum(0), Purchase::kMaxBuyNum);
  EXPECT_EQ(Purchase::MaxBuyNum(500), Purchase::kMaxBuyNum);
  EXPECT_EQ(Purchase::MaxBuyNum(INT_MAX / 3), 3);
  EXPECT_EQ(Purchase::MaxBuyNum(INT_MAX), 1);
  ItemDataBase priced;
  priced.price = 155;
  // A tenth is taken in whole numbers, so 155 gives 15 and the remainder is dropped.
  EXPECT_EQ(Purchase::UnitPrice(priced, true), 15);
  priced.price = -5;  // a broken record never pays the buyer
  EXPECT_EQ(Purchase::UnitPrice(priced, false), 0);
}

// The quantity stops at 1 going down and at kMaxBuyNum going up, however often the buttons are
// pressed. With no coins, the purchase fails, the hint says so and the panel stays open.
TEST_F(ShopsTest, TheBuyPanelCountsBetweenItsBoundsAndBuysThroughTheMainHint) {
  PanelManager::instance->OpenPanel(PanelType::MarketPanel, false);
  ASSERT_TRUE(market().SelectTab("HG_Btn"));
  MarketItem* entry = Entry(market().tabs, 302);
  ASSERT_NE(entry, nullptr);
  PropBuyPanel& buy = *market().propBuyPanel;
  buy.OpenShowPanel(entry, false);
  buy.MinusBuyNum();
  EXPECT_EQ(buy.buyNum, 1);
  for (int i = 0; i < 200; ++i) buy.AddBuyNum();
  EXPECT_EQ(buy.buyNum, Purchase::kMaxBuyNum);
  EXPECT_EQ(buy.priceSumText->text, std::to_string(Purchase::kMaxBuyNum * 500));
  gm().coinNum = 0;
  buy.BuyBtnClick();
  EXPECT_EQ(PanelManager::instance->mainHintPanel->hintText->text, " 金钱不足！");
  EXPECT_TRUE(buy.gameObject().activeSelf());
  EXPECT_TRUE(gm().loadout.wareHourseItems.empty());
}

// Leaving and reopening resets the tab but not the entry objects.
TEST_F(ShopsTest, EveryOpeningStartsOnTheHelmetTabAndRefillsEntriesInPlace) {
  PanelManager::instance->OpenPanel(PanelType::MarketPanel, false);
  ASSERT_TRUE(market().SelectTab("AR_Btn"));
  // The pointer is kept to show that the same object comes back later, refilled for the tab and
  // not rebuilt.
  engine::GameObject* first = market().tabs.list.marketItemListT->GetChild(0);
  const auto sprite = first->GetComponent<MarketItem>()->itemImg->sprite;
  PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, true);
  PanelManager::instance->OpenPanel(PanelType::MarketPanel, false);
  EXPECT_EQ(market().tabs.nowSelected, market().tabs.Find("HA_Btn")->button);
  EXPECT_EQ(market().tabs.list.marketItemListT->childCount(), 8u);
  ASSERT_TRUE(market().SelectTab("AR_Btn"));
  EXPECT_EQ(market().tabs.list.marketItemListT->GetChild(0), first);
  EXPECT_EQ(first->GetComponent<MarketItem>()->itemImg->sprite, sprite);
  ASSERT_TRUE(market().SelectTab("VideoBtn"));
  EXPECT_EQ(market().tabs.list.marketItemListT->childCount(), 8u);
  // This tab puts ShopItem entries in the same list where the others put MarketItem.
  EXPECT_NE(market().tabs.list.marketItemListT->GetChild(0)->GetComponent<ShopItem>(), nullptr);
  EXPECT_EQ(BindingFaults(), "");
}

// The reward is given directly, with no advert played. Two rewards must yield two separate records
// and two magazines; sharing one record would make wear on one gun show on both.
TEST_F(ShopsTest, EachRewardGivesItsOwnCopyOfTheGunAndAMagazine) {
  PanelManager::instance->OpenPanel(PanelType::ShopPanel, false);
  ShopPanel& shop = *PanelManager::instance->Panel<ShopPanel>();
  auto* entry = shop.itemListT.marketItemListT->FindChild("Item401")->GetComponent<ShopItem>();
  ASSERT_NE(entry, nullptr);
  const int magazine = ItemDicManager::instance->GetGunByIndex(401)->saveBulletsNum;
  const int before = gm().loadout.RFBulletNum;
  entry->GiveReward();
  entry->GiveReward();
  ASSERT_EQ(gm().loadout.wareHourseItems.size(), 2u);
  EXPECT_NE(gm().loadout.wareHourseItems[0].get(), gm().loadout.wareHourseItems[1].get());
  EXPECT_EQ(gm().loadout.RFBulletNum, before + 2 * magazine);
  EXPECT_TRUE(shop.hintPanel->activeSelf());
  EXPECT_EQ(shop.hintText->text, "鹰眼狙击枪");
}

}  // namespace
