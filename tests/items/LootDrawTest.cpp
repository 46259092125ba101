// Loot draws: which candidates a draw may return, equal chances, filters and the
// ammunition that fits a calibre.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "ItemsTestSupport.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

using items_test::CatalogueTest;

// The draws run against a catalogue object and are judged by how often each index appears.
// Expected sets come from the catalogue's type table or are written out in the test, so a draw is
// not checked against its own result.
class LootDrawTest : public CatalogueTest {
 protected:
  using Draw = std::function<std::shared_ptr<ItemDataBase>()>;

  // How often each index comes out of n draws.
  static std::map<int, int> Counts(const Draw& draw, int n) {
    std::map<int, int> counts;
    // operator[] starts a new index at zero, so the map holds only indices that were drawn; one
    // that never came out is absent and not listed with 0.
    for (int i = 0; i < n; ++i) ++counts[draw()->itemIndex];
    return counts;
  }

  // Every expected index came out, nothing else did, and each about n / k times.
  static void ExpectUniformOver(const std::map<int, int>& counts, const std::set<int>& expected, int n) {
    std::set<int> seen;
    for (const auto& [index, count] : counts) seen.insert(index);
    // Comparing whole sets catches both a candidate that never appears and an index that should
    // not.
    EXPECT_EQ(seen, expected);
    const double mean = static_cast<double>(n) / static_cast<double>(expected.size());
    // The tolerance is a quarter of the mean: with 400 draws per candidate, 300 to 500 pass; with
    // 2000, 1500 to 2500 pass.
    for (const auto& [index, count] : counts) EXPECT_NEAR(count, mean, mean * 0.25) << index;
  }

  static std::set<int> IndicesWhere(const ItemDicManager& catalogue, const std::function<bool(int, ItemType)>& keep) {
    std::set<int> out;
    for (const auto& [index, type] : catalogue.itemTypeDic)
      if (keep(index, type)) out.insert(index);
    return out;
  }
};

TEST_F(LootDrawTest, UnfilteredDrawsCoverTheirKindOnly) {
  const ItemDicManager& c = Shipped();
  struct Case {
    const char* what;
    Draw draw;
    std::function<bool(ItemType)> kind;
  };
  const Case cases[] = {
      {"gun", [&] { return c.RandomGetGun(); }, IsGunType},
      {"helmet", [&] { return c.RandomGetHeadArmor(); }, [](ItemType t) { return t == ItemType::防弹头盔; }},
      {"body armour", [&] { return c.RandomGetBodyArmor(); }, [](ItemType t) { return t == ItemType::防弹衣; }},
      {"bullet", [&] { return c.RandomGetBullet(); }, [](ItemType t) { return t == ItemType::子弹; }},
      {"heal", [&] { return c.RandomGetHeal(); }, [](ItemType t) { return t == ItemType::回复药; }},
      {"sell", [&] { return c.RandomGetSell(); }, [](ItemType t) { return t == ItemType::换金道具; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Reseeding for each case keeps its outcome repeatable and independent of how many draws the
    // cases before it made.
    engine::Random::InitState(7);
    const std::set<int> expected = IndicesWhere(c, [&](int, ItemType t) { return k.kind(t); });
    // Scaling n with the number of candidates holds the mean at 400 whatever the kind's size. A
    // fair draw then has a standard deviation of at most 20, so the allowed 100 either way is at
    // least five deviations.
    const int n = static_cast<int>(expected.size()) * 400;
    ExpectUniformOver(Counts(k.draw, n), expected, n);  // never -1, never another kind
  }
}

TEST_F(LootDrawTest, FilteredDrawsKeepToTheFilterWithEqualChances) {
  const ItemDicManager& c = Shipped();
  // One filter may name every kind; a draw only matches its own.
  const std::vector<int> filter = {1102, 1105, 1108, 1203, 101, 405, 1301, 1301, 1302, 1404, 2132, -1, 99999};
  struct Case {
    const char* what;
    Draw draw;
    std::set<int> expected;
  };
  // The entries -1 and 99999 are in no expected set, so a draw that let either through would fail
  // the set comparison. A set of one, such as 1203, demands that index from all 2000 draws.
  const Case cases[] = {
      {"helmet", [&] { return c.RandomGetHeadArmorByFilter(filter); }, {1102, 1105, 1108}},
      {"body armour", [&] { return c.RandomGetBodyArmorByFilter(filter); }, {1203}},
      {"gun", [&] { return c.RandomGetGunByFilter(filter); }, {101, 405}},
      // 1301 listed twice does not weigh more.
      {"bullet", [&] { return c.RandomGetBulletByFilter(filter); }, {1301, 1302}},
      {"heal", [&] { return c.RandomGetHealByFilter(filter); }, {1404}},
      {"sell", [&] { return c.RandomGetSellByFilter(filter); }, {2132}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    engine::Random::InitState(99);
    // The bullet case makes 4000 draws over two candidates. If the repeated 1301 weighed double,
    // the counts would be near 2667 and 1333, both outside the accepted 1500 to 2500.
    const int n = static_cast<int>(k.expected.size()) * 2000;
    ExpectUniformOver(Counts(k.draw, n), k.expected, n);
  }
}

TEST_F(LootDrawTest, ShippedFiltersNameEveryDrawnKind) {
  const ItemDicManager& c = Shipped();
  for (const auto* filter : {c.darkLevelNormalFilter.get(), c.darkLevelHardFilter.get()}) {
    // This must be an ASSERT: it leaves the test before the next line dereferences a null filter.
    ASSERT_NE(filter, nullptr);
    const auto& f = filter->filterIndexs;
    EXPECT_NE(c.RandomGetGunByFilter(f), nullptr);
    EXPECT_NE(c.RandomGetHeadArmorByFilter(f), nullptr);
    EXPECT_NE(c.RandomGetBodyArmorByFilter(f), nullptr);
    EXPECT_NE(c.RandomGetBulletByFilter(f), nullptr);
    EXPECT_NE(c.RandomGetHealByFilter(f), nullptr);
    EXPECT_NE(c.RandomGetSellByFilter(f), nullptr);
  }
  // Hard is the richer one: its guns cost more on average.
  auto meanGunPrice = [&c](const std::vector<int>& f) {
    double sum = 0;
    int n = 0;
    // Indices of other kinds are not found among the guns and are skipped, so both sum and n cover
    // guns alone.
    for (int index : f)
      if (const GunItemData* gun = c.gunItemDic.Find(index)) sum += gun->price, ++n;
    return sum / n;
  };
  EXPECT_GT(meanGunPrice(c.darkLevelHardFilter->filterIndexs), 2 * meanGunPrice(c.darkLevelNormalFilter->filterIndexs));
}

TEST_F(LootDrawTest, DrawsAreFreshCopies) {
  const ItemDicManager& c = Shipped();
  // A single candidate forces both draws onto the same record, so different pointers can only mean
  // separate objects.
  const std::vector<int> only = {1205};
  const auto first = c.RandomGetBodyArmorByFilter(only);
  const auto second = c.RandomGetBodyArmorByFilter(only);
  ASSERT_NE(first, second);
  // Changing one copy and then finding 400 in both the other copy and the catalogue shows that
  // neither shares this value with it.
  first->durability = 1;
  EXPECT_EQ(second->durability, 400);
  EXPECT_EQ(c.GetArmorByIndex(1205)->durability, 400);
}

TEST_F(LootDrawTest, NothingToDrawIsReportedNotACrash) {
  const ItemDicManager& c = Shipped();
  // The captured log is emptied so that the count below covers these two draws alone.
  engine::Log::ClearCaptured();
  // The first filter has entries but no gun among them, the second has no entries; each must give
  // null and log one line, hence the count of 2.
  EXPECT_EQ(c.RandomGetGunByFilter({1101, 2101}), nullptr);
  EXPECT_EQ(c.RandomGetSellByFilter({}), nullptr);
  EXPECT_EQ(engine::Log::Count("没有可抽取的物品"), 2u);
}

TEST_F(LootDrawTest, SameSeedSameDraws) {
  const ItemDicManager& c = Shipped();
  // Each run reseeds first, so the two lists of 20 indices agree only if the draws depend on
  // nothing but the seeded generator and the unchanged catalogue.
  auto run = [&c] {
    engine::Random::InitState(2024);
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) out.push_back(c.RandomGetGun()->itemIndex);
    return out;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(LootDrawTest, AmmunitionForACalibre) {
  const ItemDicManager& c = Shipped();
  const std::pair<BulletType, int> cases[] = {{BulletType::手枪子弹, 1301},     {BulletType::霰弹枪子弹, 1302},
                                              {BulletType::七点六二子弹, 1303}, {BulletType::狙击枪子弹, 1304},
                                              {BulletType::五点五六子弹, 1305}};
  for (const auto& [type, index] : cases) {
    // Cleared for each calibre, so a message logged by one case cannot be counted in the next.
    engine::Log::ClearCaptured();
    const auto bullet = c.TryToFindBullet(type);
    EXPECT_EQ(bullet->itemIndex, index);
    EXPECT_EQ(engine::Log::Count("没找到对应类型"), 0u);
  }
  // Both results stay alive until the comparison is done, so the second cannot reuse the address
  // of the first and look equal by chance.
  EXPECT_NE(c.TryToFindBullet(BulletType::手枪子弹), c.TryToFindBullet(BulletType::手枪子弹))
      << "two fallen enemies never drop one shared record";
  engine::Log::ClearCaptured();
  // A weapon without a calibre still gets a bullet, the same 1301 as the pistol calibre, but the
  // fallback is logged once.
  EXPECT_EQ(c.TryToFindBullet(BulletType::无)->itemIndex, 1301);
  EXPECT_EQ(engine::Log::Count("没找到对应类型"), 1u);
}

}  // namespace
