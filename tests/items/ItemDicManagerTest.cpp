// The catalogue object: loading, copies by index, revival of saved records, names
// and icons with gun skins, and start-up faults.
#include <gtest/gtest.h>

#include <map>

#include "ItemsTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "items/CatalogueAssets.h"

namespace {

using items_test::CatalogueTest;
using items_test::ReadFile;
using items_test::ScopedAssetsRoot;
using items_test::TempFolder;
using nlohmann::ordered_json;

using ItemDicManagerTest = CatalogueTest;

TEST_F(ItemDicManagerTest, ShippedCatalogueCoversEveryRangeTheGameUses) {
  const ItemDicManager& catalogue = Shipped();
  // Both ends of a range are inclusive, so {701, 701} stands for a single index.
  const std::pair<int, int> ranges[] = {{101, 114},   {201, 204},   {301, 307},   {401, 405},
                                        {501, 502},   {601, 607},   {701, 701},   {801, 802},
                                        {1101, 1108}, {1201, 1209}, {1301, 1305}, {1401, 1406},
                                        {2101, 2132}};
  for (const auto& [first, last] : ranges)
    for (int index = first; index <= last; ++index) {
      const auto kind = catalogue.itemTypeDic.find(index);
      // This has to be an ASSERT: a missing index gives the end iterator, and the next line
      // dereferences it.
      ASSERT_NE(kind, catalogue.itemTypeDic.end()) << index;
      // The hundreds of an index are the numeric value of its kind. Integer division gives 405 /
      // 100 = 4 and 2132 / 100 = 21, so a new item needs an index that agrees with its itemType.
      EXPECT_EQ(static_cast<int>(kind->second), index / 100) << index;
    }
  // Index -1 is a key in both the gun and the armour table, so it cannot stand for one kind and
  // has no entry here.
  EXPECT_FALSE(catalogue.itemTypeDic.contains(-1));
  // begin() yields the smallest key of an ordered table, and -1 sorts before the real indexes.
  // Code that walks all guns can therefore skip the empty weapon by starting one entry later.
  EXPECT_EQ(catalogue.gunItemDic.begin()->first, -1) << "the empty weapon comes first";
  EXPECT_EQ(catalogue.armorItemDic.begin()->first, -1) << "the empty armour comes first";
  for (int gun : {107, 108, 109, 110, 111, 112, 307, 401}) {
    ASSERT_TRUE(catalogue.gunSkinFindDic.contains(gun)) << gun;
    const size_t skins = catalogue.gunSkinFindDic.at(gun).size();
    EXPECT_TRUE(skins >= 2 && skins <= 4) << gun << " has " << skins;
  }
  EXPECT_EQ(catalogue.haveSkinGunIndex.front(), 107);
  EXPECT_EQ(catalogue.GetBulletByIndex(1303)->bulletType, BulletType::七点六二子弹) << "the starting rounds fit gun 101";
  EXPECT_EQ(catalogue.GetGunByIndex(101)->bulletType, BulletType::七点六二子弹);
}

// Wear is written into the record a lookup returns, so two lookups of one index must not share an
// object. The check wears down one copy, then looks at an earlier copy, a later copy and the
// stored record, which all have to stay at 400.
TEST_F(ItemDicManagerTest, CopiesAreIndependent) {
  const ItemDicManager& catalogue = Shipped();
  const auto first = catalogue.GetGunByIndex(101);
  const auto second = catalogue.GetGunByIndex(101);
  // This compares the two pointers, not the contents of the records, which are equal at this
  // point.
  ASSERT_NE(first, second);
  first->durability -= 10;
  EXPECT_EQ(second->durability, 400);
  EXPECT_EQ(catalogue.GetGunByIndex(101)->durability, 400);
  EXPECT_EQ(catalogue.gunItemDic.Find(101)->durability, 400);

  const auto armor = catalogue.GetArmorByIndex(1205);
  armor->durability = 3;
  EXPECT_EQ(catalogue.GetArmorByIndex(1205)->durability, 400);
  // Both temporaries live until the end of the full expression, so the second record cannot reuse
  // the address of the first and make two separate copies look like one.
  EXPECT_NE(catalogue.GetSellByIndex(2132), catalogue.GetSellByIndex(2132));
}

TEST_F(ItemDicManagerTest, UnknownIndexReportsAndFallsBack) {
  const ItemDicManager& catalogue = Shipped();
  // Clearing the captured log first means the count below covers the two lookups of -1 and nothing
  // logged earlier.
  engine::Log::ClearCaptured();
  const auto gun = catalogue.GetGunByIndex(-1);
  const auto armor = catalogue.GetArmorByIndex(-1);
  EXPECT_EQ(engine::Log::Count("key值错误"), 0u) << "-1 is how a slot is emptied";
  EXPECT_EQ(gun->itemName, "无武器");
  EXPECT_EQ(armor->itemName, "无护甲");
  EXPECT_EQ(armor->durability, 0);

  struct Case {
    const char* what;
    std::function<std::shared_ptr<ItemDataBase>()> lookup;
    int expectIndex;  // 0: nothing to fall back to
  };
  // Guns and armours fall back to their -1 record, while bullets, healing items and goods for sale
  // have no such record and give null. Two rows use an index that exists under another kind: 1301
  // is a bullet and 101 a gun, so a lookup searches its own kind and not the whole catalogue.
  const Case cases[] = {
      {"gun", [&] { return catalogue.GetGunByIndex(999); }, -1},
      {"armour", [&] { return catalogue.GetArmorByIndex(1301); }, -1},
      {"bullet", [&] { return catalogue.GetBulletByIndex(101); }, 0},
      {"heal", [&] { return catalogue.GetHealByIndex(1499); }, 0},
      {"sell", [&] { return catalogue.GetSellByIndex(-1); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Log::ClearCaptured();
    const auto record = c.lookup();
    // The sell row asks for -1 and still expects a message. The silence for -1 checked above holds
    // for guns and armours, which have a record under that index.
    EXPECT_EQ(engine::Log::Count("key值错误"), 1u);
    if (c.expectIndex == 0) EXPECT_EQ(record, nullptr);
    else EXPECT_EQ(record->itemIndex, c.expectIndex);
  }
}

// A saved record supplies the index, the type and the wear, and the other values come from the
// catalogue. The isGun flag decides whether a record that cannot be found turns into the empty
// weapon or the empty armour.
TEST_F(ItemDicManagerTest, ReviveRebuildsFromTheCatalogueKeepingWear) {
  const ItemDicManager& catalogue = Shipped();
  struct Case {
    int index;
    int type;
    int savedDurability;
    bool isGun;
    int expectIndex;
    const char* expectName;
    int expectDurability;
  };
  // Guns and armours keep the saved durability (401 stays at 150), while consumables come back
  // with 1 whatever was saved (55 for bullet 1303). The search goes by the saved type: 1305 exists
  // as a bullet, but with type 9 it becomes the empty armour. Index 999 with gun type 1 takes the
  // gun path, so it yields the empty weapon and still carries the saved 200. With type -1 the
  // saved 400 is dropped and durability is 0.
  const Case cases[] = {
      {401, 4, 150, true, 401, "鹰眼狙击枪", 150},       {1203, 12, 120, false, 1203, "巡警防弹衣", 120},
      {1108, 11, 7, false, 1108, "守护者头盔", 7},        {1303, 13, 55, false, 1303, "7.62子弹", 1},
      {1404, 14, 0, false, 1404, "急救包", 1},            {2132, 21, 3, false, 2132, "传奇奖杯", 1},
      {-1, -1, 0, true, -1, "无武器", 0},                 {-1, -1, 400, false, -1, "无护甲", 0},
      {1305, 9, 1, false, -1, "无护甲", 0},               {1399, 13, 1, false, -1, "无护甲", 0},
      {1399, 13, 1, true, -1, "无武器", 0},               {999, 1, 200, true, -1, "无武器", 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " type " + std::to_string(c.type));
    ItemDataBase saved;
    saved.itemIndex = c.index;
    saved.itemType = static_cast<ItemType>(c.type);
    saved.itemName = "saved name is not trusted";
    saved.price = 1;
    saved.durability = c.savedDurability;
    const auto revived = catalogue.ReviveDataFromBase(saved, c.isGun);
    // The lines below dereference the result, so a null must end the test here.
    ASSERT_NE(revived, nullptr);
    EXPECT_EQ(revived->itemIndex, c.expectIndex);
    EXPECT_EQ(revived->itemName, c.expectName);
    EXPECT_EQ(revived->durability, c.expectDurability);
  }
  ItemDataBase savedGun;
  savedGun.itemIndex = 108;
  savedGun.itemType = ItemType::突击步枪;
  savedGun.durability = 90;
  // The revived record arrives as a pointer to the base class. The dynamic cast succeeds when the
  // object behind it really is a gun record, which a copy of the base fields alone would not be.
  const auto gun = std::dynamic_pointer_cast<GunItemData>(catalogue.ReviveDataFromBase(savedGun, true));
  ASSERT_NE(gun, nullptr) << "a revived gun is a whole gun record";
  EXPECT_EQ(gun->saveBulletsNum, catalogue.gunItemDic.Find(108)->saveBulletsNum);
}

TEST_F(ItemDicManagerTest, NamesAndIconsFollowTheChosenSkin) {
  ItemDicManager& catalogue = Shipped();
  // One gun for each way a choice can resolve: 108 has the chosen skin 2, 101 has no skins at all,
  // 401 has skins but 0 is chosen, and 110 has skins but none numbered 9.
  std::map<int, int> chosen = {{108, 2}, {101, 1}, {401, 0}, {110, 9}};
  // The catalogue asks this callback for the chosen skin. It holds the map by reference, so the
  // map must outlive the lookups made through it. The contains check keeps operator[] from
  // inserting an entry for a gun that is not listed.
  catalogue.gunSkinChoice = [&chosen](int gun) { return chosen.contains(gun) ? chosen[gun] : 0; };

  EXPECT_TRUE(catalogue.CheckGunHaveSkin(108));
  // The flag asks for the skin to be taken into account. Without it the plain name comes back even
  // though skin 2 is chosen for this gun.
  EXPECT_EQ(catalogue.GetItemName(108, true), "獒犬步枪-暗夜");
  EXPECT_EQ(catalogue.GetItemName(108, false), "獒犬步枪");
  EXPECT_EQ(catalogue.TryToFindItemImg(108, true), "枪皮Icon/獒犬步枪-暗夜");
  EXPECT_EQ(catalogue.TryToFindItemImg(108, false), "物品Icon/突击步枪/獒犬步枪");
  EXPECT_EQ(catalogue.GetGunName(*catalogue.GetGunByIndex(108), true), "獒犬步枪-暗夜");
  EXPECT_EQ(catalogue.GetGunNowEquipSkinImgPath(108), "枪皮Icon/獒犬步枪-暗夜");

  // Skin 0 is the gun's own look even where skins exist; a gun without skins and a
  // choice the catalogue does not have show the own look too.
  for (int gun : {401, 101, 110}) {
    SCOPED_TRACE(gun);
    EXPECT_FALSE(catalogue.CheckGunHaveSkin(gun));
    EXPECT_EQ(catalogue.GetItemName(gun, true), catalogue.GetItemName(gun, false));
    // The own look has no skin record, so callers of this method have to expect null.
    EXPECT_EQ(catalogue.GetGunNowEquipSkinData(gun), nullptr);
  }
  EXPECT_EQ(catalogue.TryToFindItemImg(401, true), "物品Icon/栓动步枪/鹰眼狙击枪");
}

TEST_F(ItemDicManagerTest, IconFoldersByKind) {
  const ItemDicManager& catalogue = Shipped();
  // A path is the icon root, a folder picked by kind and the item name. The folder name need not
  // equal the name of the kind: sniper rifles, type 4, are stored under 栓动步枪.
  const std::pair<int, const char*> cases[] = {
      {101, "物品Icon/突击步枪/新兵步枪"}, {201, "物品Icon/霰弹枪/看门霰弹枪"}, {301, "物品Icon/手枪/短腿手枪"},
      {405, "物品Icon/栓动步枪/天穹狙击枪"}, {501, "物品Icon/卡宾枪/斥候卡宾枪"},
      {601, "物品Icon/冲锋枪/跳蚤冲锋枪"}, {701, "物品Icon/轻机枪/铁壁轻机枪"},
      {801, "物品Icon/射手步枪/游猎射手步枪"}, {1101, "物品Icon/头盔/布制头套"},
      {1201, "物品Icon/防弹衣/帆布背心"}, {1305, "物品Icon/子弹/5.56子弹"}, {1401, "物品Icon/药品/创可贴"},
      {2101, "物品Icon/换金道具/旧骨头"},
  };
  for (const auto& [index, path] : cases) EXPECT_EQ(catalogue.TryToFindItemImg(index, true), path);
  engine::Log::ClearCaptured();
  // An unknown index yields the bare icon root and an empty name rather than an exception. These
  // are two separate lookups and each logs once, hence the count of 2 below.
  EXPECT_EQ(catalogue.TryToFindItemImg(12345, false), "物品Icon/");
  EXPECT_EQ(catalogue.GetItemName(12345, false), "");
  EXPECT_EQ(engine::Log::Count("key值错误"), 2u);
  EXPECT_EQ(catalogue.GetItemName(1209, true), "守护者战甲");
}

TEST_F(ItemDicManagerTest, SlotAndRarityPictures) {
  // Slots 0 to 4 are the known ones, and 0 and 1 share the weapon picture. The values 5 and -1 lie
  // just outside the range and fall back to that same picture, so the log message is what tells
  // them apart.
  const std::pair<int, const char*> slots[] = {{0, "物品Icon/默认/无武器"}, {1, "物品Icon/默认/无武器"},
                                               {2, "物品Icon/默认/无手枪"}, {3, "物品Icon/默认/无头盔"},
                                               {4, "物品Icon/默认/无护甲"}, {5, "物品Icon/默认/无武器"},
                                               {-1, "物品Icon/默认/无武器"}};
  for (const auto& [slot, path] : slots) {
    SCOPED_TRACE(slot);
    engine::Log::ClearCaptured();
    EXPECT_EQ(ItemDicManager::TryToFindDefaultImg(static_cast<NowEquipType>(slot)), path);
    // The && binds tighter than the conditional operator, so the whole range check picks between 0
    // and 1 messages.
    EXPECT_EQ(engine::Log::Count("类型错误"), slot >= 0 && slot <= 4 ? 0u : 1u);
  }
  EXPECT_EQ(ItemDicManager::TryToFindRareImg(3), "RareIcon/3");
}

TEST_F(ItemDicManagerTest, AllGunsInTableOrderAndSkinRecordsOfTheGunsOwnLook) {
  const ItemDicManager& catalogue = Shipped();
  // The method is static and returns guns by value from the catalogue in use, which Shipped() has
  // set up in the line before.
  const std::vector<GunItemData> guns = ItemDicManager::GetAllGunData();
  ASSERT_EQ(guns.size(), catalogue.gunItemDic.size() - 1) << "every gun but the empty weapon";
  // Starting at the second entry skips the empty weapon under -1. The loop below advances this
  // iterator once per gun without an end check, which is why the sizes are asserted first.
  auto entry = std::next(catalogue.gunItemDic.begin());
  for (const GunItemData& gun : guns) EXPECT_EQ(gun.itemIndex, (entry++)->first);

  // Given just a gun index, the record takes skin 0 and uses the gun's own name as the skin name.
  const GunSkinItemData own(401);
  EXPECT_EQ(own.skinName, "鹰眼狙击枪");
  EXPECT_EQ(own.skinIndex, 0);
}

TEST_F(ItemDicManagerTest, ASecondCatalogueDestroysItself) {
  ItemDicManager& first = Shipped();
  engine::Log::ClearCaptured();
  auto* second = engine::GameObject::Create("ItemDicManager2")->AddComponent<ItemDicManager>();
  EXPECT_EQ(engine::Log::Count("重复管理器"), 1u);
  EXPECT_EQ(ItemDicManager::instance, &first);
  // The Ref is taken while the second object still exists. After the frame has run, the raw
  // pointer may refer to a destroyed object, so the check goes through the Ref instead.
  engine::Ref<ItemDicManager> ref(second);
  Frames(1);
  EXPECT_TRUE(ref.IsMissing());
  EXPECT_EQ(ItemDicManager::instance, &first);
}

TEST_F(ItemDicManagerTest, WearTable) {
  const ItemDicManager& catalogue = Shipped();
  const std::pair<ItemType, float> cases[] = {{ItemType::突击步枪, 0.2f}, {ItemType::霰弹枪, 0.8f},
                                              {ItemType::手枪, 0.5f},     {ItemType::狙击枪, 1.0f},
                                              {ItemType::卡宾枪, 0.4f},   {ItemType::冲锋枪, 0.25f},
                                              {ItemType::轻机枪, 0.15f},  {ItemType::射手步枪, 0.6f}};
  // Comparing the sizes as well catches an additional kind in the table, which the loop over the
  // expected kinds would not notice.
  EXPECT_EQ(catalogue.gunDurabilityRatioDic.size(), std::size(cases));
  for (const auto& [kind, chance] : cases) EXPECT_FLOAT_EQ(catalogue.gunDurabilityRatioDic.at(kind), chance);
  EXPECT_EQ(ItemDicManager::shotReduceDurability, 10);
}

// ---- start-up faults: one message naming the file and the fault ----

class CatalogueFileFaultTest : public CatalogueTest {
 protected:
  // The two filter files are copied as they are, but the catalogue text is only kept in memory. A
  // test has to write its own version before loading, or leave it out to get a missing file.
  void SetUp() override {
    CatalogueTest::SetUp();
    const std::filesystem::path shipped = std::filesystem::path(PAWSTRIKE_SOURCE_ASSETS) / "data";
    catalogueText_ = ReadFile(shipped / "ItemDataDic.json");
    folder_.Write("data/DarkLevelNormalFilter.json", ReadFile(shipped / "DarkLevelNormalFilter.json"));
    folder_.Write("data/DarkLevelHardFilter.json", ReadFile(shipped / "DarkLevelHardFilter.json"));
  }

  // Loads a catalogue object from the fixture folder; returns its load error.
  std::string LoadError() {
    // The assets root has to point at the fixture folder before the component is added, because
    // the load error is read straight after AddComponent.
    const ScopedAssetsRoot root(folder_.path());
    engine::Log::ClearCaptured();
    auto* catalogue = engine::GameObject::Create("ItemDicManager")->AddComponent<ItemDicManager>();
    const std::string error = catalogue->LoadError();
    EXPECT_EQ(engine::Log::Count("Cannot load"), error.empty() ? 0u : 1u) << "one message";
    // The object must be gone before the next call. A catalogue still in place would make the next
    // one a duplicate that destroys itself, and tests here load several times in a row.
    engine::DestroyImmediate(&catalogue->gameObject());
    return error;
  }

  // Parsing the kept text anew gives each case an undamaged catalogue, so faults do not add up
  // from row to row.
  ordered_json Catalogue() const { return ordered_json::parse(catalogueText_); }
  void WriteCatalogue(const std::string& text) const { folder_.Write("data/ItemDataDic.json", text); }

  TempFolder folder_;
  std::string catalogueText_;
};

TEST_F(CatalogueFileFaultTest, EachFaultIsNamed) {
  struct Case {
    const char* what;
    std::function<void(ordered_json&)> spoil;  // nullptr: no catalogue file at all
    const char* file;
    const char* fault;
  };
  // For a duplicate index the message names the record that came second. Changing the second
  // pistol to 301 reports 巡警手枪, the changed record. Giving the first healing item 2101 reports
  // 旧骨头, the untouched item for sale, because the healing item already holds that index.
  const Case cases[] = {
      {"missing file", nullptr, "ItemDataDic.json", "file not found"},
      {"missing list", [](ordered_json& j) { j.erase("healItemDatas"); }, "ItemDataDic.json",
       "list \"healItemDatas\" is missing"},
      {"missing key", [](ordered_json& j) { j["SG_GunItemDatas"][1].erase("damage"); }, "ItemDataDic.json",
       "SG_GunItemDatas[1]: key \"damage\" is missing"},
      {"wrong type", [](ordered_json& j) { j["sellItemDatas"][0]["price"] = "60"; }, "ItemDataDic.json",
       "sellItemDatas[0]: key \"price\" is not a 32-bit integer"},
      {"duplicate in a kind", [](ordered_json& j) { j["HG_GunItemDatas"][1]["itemIndex"] = 301; },
       "ItemDataDic.json", "itemIndex 301 (\"巡警手枪\") appears twice"},
      {"duplicate across kinds", [](ordered_json& j) { j["healItemDatas"][0]["itemIndex"] = 2101; },
       "ItemDataDic.json", "itemIndex 2101 (\"旧骨头\") appears twice"},
      {"index -1", [](ordered_json& j) { j["bulletItemDatas"][4]["itemIndex"] = -1; }, "ItemDataDic.json",
       "itemIndex -1 (\"5.56子弹\") is reserved"},
      {"duplicate skin", [](ordered_json& j) { j["gunSkinDatas"][1]["skinIndex"] = 1; }, "ItemDataDic.json",
       "gun 107 has skin 1 twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.spoil) {
      ordered_json json = Catalogue();
      c.spoil(json);
      WriteCatalogue(json.dump());
    } else {
      // This row comes first, when no catalogue has been written yet. remove() then just returns
      // false, and the row would still work if it were moved further down.
      std::filesystem::remove(folder_.path() / "data/ItemDataDic.json");
    }
    const std::string error = LoadError();
    EXPECT_NE(error.find((folder_.path() / "data" / c.file).string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
}

TEST_F(CatalogueFileFaultTest, MalformedJsonAndFilters) {
  // Half of the text leaves the outer object unclosed, which is a syntax error wherever the cut
  // falls.
  WriteCatalogue(catalogueText_.substr(0, catalogueText_.size() / 2));
  std::string error = LoadError();
  EXPECT_NE(error.find("ItemDataDic.json:"), std::string::npos) << error;
  EXPECT_NE(error.find(": not valid JSON: syntax error"), std::string::npos) << error;

  WriteCatalogue("");
  EXPECT_NE(LoadError().find("not valid JSON"), std::string::npos);

  // The intact catalogue goes back first and has to load without error. Only then can the failure
  // below be put down to the filter file.
  WriteCatalogue(catalogueText_);
  EXPECT_EQ(LoadError(), "");
  // This is valid JSON with one bad element. 101 passes and "x" fails, so the message must carry
  // the position 1, counted from zero.
  folder_.Write("data/DarkLevelHardFilter.json", R"({"filterIndexs": [101, "x"]})");
  error = LoadError();
  EXPECT_NE(error.find("DarkLevelHardFilter.json: filterIndexs[1] is not a 32-bit integer"), std::string::npos)
      << error;
}

TEST_F(ItemDicManagerTest, CatalogueGivenBeforeCreationIsUsedAsIs) {
  auto db = std::make_shared<ItemDataDicCreater>();
  // The cells are index, name, type, price and rarity, all as text.
  db->SaveSellData(SellItemData("2101", "测试道具", "21", "5", "2"));
  db->SaveGunData(GunItemData("305", "测试手枪", "3", "10", "1", "1", "1", "1", "1", 0, "0", 100));
  auto filter = std::make_shared<ItemDataFilterCreater>();
  filter->filterIndexs = {2101};
  const ItemDicManager& catalogue = WithDataBase(db, filter, filter);
  EXPECT_EQ(catalogue.LoadError(), "");
  EXPECT_EQ(catalogue.GetSellByIndex(2101)->itemName, "测试道具");
  EXPECT_EQ(catalogue.GetGunByIndex(305)->durability, 100);
  // Shared pointers compare by address, so this proves that the given filter object itself is in
  // use, not an equal copy.
  EXPECT_EQ(catalogue.darkLevelNormalFilter, filter);
  // One item for sale and one gun make two entries. The empty weapon and empty armour add nothing
  // to this table.
  EXPECT_EQ(catalogue.itemTypeDic.size(), 2u);
  EXPECT_EQ(ItemDicManager::GetAllGunData().size(), 1u) << "the catalogue in use, not the file";
}

}  // namespace
