// Game state start-up, the starting kit, loading and saving.
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "items/ItemDicManager.h"
#include "prefs/PlayerPrefs.h"
#include "support/MainSceneTest.h"

using engine::Log;
using engine::PlayerPrefs;

namespace {

// Boots the main scene on stored preferences, changes the game state, restarts and checks what
// came back. The tests look at both sides, the GameManager's fields and the raw keys in
// PlayerPrefs, because some values are written at once and others by SaveData. Damaged or early
// saves are made by editing the store or by acting before the first frame. Log text is checked
// where a problem is reported and not returned.
class GameManagerTest : public MainSceneTest {
 protected:
  // Looks the instance up on every call, so no test holds a manager across a restart.
  GameManager& gm() { return *GameManager::instance; }
  std::vector<int> Indices(const ItemList& list) {
    std::vector<int> out;
    for (const auto& i : list) out.push_back(i->itemIndex);
    return out;
  }
};

TEST_F(GameManagerTest, FreshInstallStartsWithTheKitAndWritesItAtOnce) {
  Boot();
  EXPECT_EQ(gm().loadout.nowUseMainWeapon->itemIndex, 101);
  EXPECT_EQ(gm().loadout.nowUseSupWeapon->itemIndex, -1);
  EXPECT_EQ(gm().loadout.nowUseHandGun->itemIndex, -1);
  EXPECT_EQ(gm().loadout.nowUseBodyArmor->itemIndex, -1);
  EXPECT_EQ(gm().loadout.nowUseHeadArmor->itemIndex, -1);
  EXPECT_TRUE(gm().loadout.backpackItems.empty());
  EXPECT_TRUE(gm().loadout.wareHourseItems.empty());
  EXPECT_EQ(gm().historyMaxSocre(), 100);
  EXPECT_TRUE(gm().voiceSwtich());
  EXPECT_TRUE(gm().soundSwtich());
  const std::pair<const char*, int> stored[] = {
      {"ARBulletNum", 100}, {"HGBulletNum", 0},   {"SGBulletNum", 0},       {"RFBulletNum", 0}, {"SMGBulletNum", 0},
      {"coinNum", 0},       {"sliverCoinNum", 0}, {"historyMaxSocre", 100}, {"voiceSwtich", 1}, {"soundSwtich", 1},
  };
  for (auto [key, value] : stored) {
    EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    // The default -999 matches no expected value, so a number that cannot be read is not mistaken
    // for a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt(key, -999), value) << key;
  }
  EXPECT_EQ(PlayerPrefs::GetString("playerSkinData"), R"({"playerSkinLockData":1,"playerSkinChooseData":0})");
  const auto bp = nlohmann::json::parse(PlayerPrefs::GetString("BPData"));
  ASSERT_EQ(bp.size(), 5u) << "always the five slots, even with nothing equipped";
  // Slot 1 is the second weapon, which the kit leaves empty; an empty slot is stored as index -1
  // and type -1.
  EXPECT_EQ(bp[1]["itemIndex"], -1);
  EXPECT_EQ(bp[1]["itemType"], -1);
  // The ordered variant keeps the keys as they were written, which the text comparison below
  // needs; plain json would sort them by name.
  const auto guns = nlohmann::ordered_json::parse(PlayerPrefs::GetString("gunSkinData"));
  // One record per gun in the catalogue, owned or not.
  ASSERT_EQ(guns.size(), ItemDicManager::GetAllGunData().size());
  EXPECT_EQ(guns[0].dump(), R"({"gunIndex":101,"skinLock":1,"nowChooseSkin":0})");
}

TEST_F(GameManagerTest, ProgressSurvivesARestart) {
  Boot();
  gm().ChangeCoin(2500);
  gm().ChangeSliverCoin(40);
  // The kit starts with 100 of these rounds and none for handguns, so 70 and 12 are expected after
  // the restart.
  gm().loadout.ChangeBulletNum(-30, BulletType::七点六二子弹);
  gm().loadout.ChangeBulletNum(12, BulletType::手枪子弹);
  gm().loadout.nowUseHandGun = ItemDicManager::instance->GetGunByIndex(301);
  // A value set by hand, so that the check after loading can tell the saved wear from the
  // catalogue's durability.
  gm().loadout.nowUseMainWeapon->durability = 123;
  gm().loadout.backpackItems.push_back(ItemDicManager::instance->GetHealByIndex(1401));
  // Two items of different kinds, so that the load has to restore both their types and their
  // order.
  gm().loadout.wareHourseItems.push_back(ItemDicManager::instance->GetSellByIndex(2105));
  gm().loadout.wareHourseItems.push_back(ItemDicManager::instance->GetArmorByIndex(1203));
  gm().SetNowSkin(PlayerSkin::武士狗);
  gm().SaveData();
  Restart();
  EXPECT_EQ(gm().coinNum, 2500);
  EXPECT_EQ(gm().sliverCoinNum, 40);
  EXPECT_EQ(gm().loadout.ARBulletNum, 70);
  EXPECT_EQ(gm().loadout.HGBulletNum, 12);
  EXPECT_EQ(gm().loadout.nowUseHandGun->itemIndex, 301);
  EXPECT_EQ(gm().loadout.nowUseMainWeapon->durability, 123) << "the saved wear, the rest from the catalogue";
  EXPECT_EQ(Indices(gm().loadout.backpackItems), std::vector<int>{1401});
  EXPECT_EQ(Indices(gm().loadout.wareHourseItems), (std::vector<int>{2105, 1203}));
  EXPECT_EQ(gm().nowSkin(), PlayerSkin::武士狗);
}

// Each structured key is a part of the save: one missing, unreadable or of the
// other type is kept aside (when there is anything to keep) and starts fresh,
// and the parts beside it load as saved.
TEST_F(GameManagerTest, ADamagedPartStartsFreshAloneAndIsKeptAside) {
  // The values index kPartKeys, so both must keep the same order. The enumerator PlayerSkin hides
  // the type of that name when used alone; before "::" only types and namespaces are looked up, so
  // PlayerSkin::武士狗 still means the game's enum.
  enum Part { Backpack, Warehouse, PlayerSkin, GunSkins };
  const std::string kPartKeys[] = {"BPData", "WHData", "playerSkinData", "gunSkinData"};
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*damage)();
    Part fresh;
    bool keptAside;  // false when there was nothing to keep
  };
  const Case cases[] = {
      {"BPData missing", [] { PlayerPrefs::DeleteKey("BPData"); }, Backpack, false},
      {"BPData a number", [] { PlayerPrefs::SetInt("BPData", 5); }, Backpack, true},
      {"BPData not JSON", [] { PlayerPrefs::SetString("BPData", "[{oops"); }, Backpack, true},
      {"BPData with four slots", [] { PlayerPrefs::SetString("BPData", "[]"); }, Backpack, true},
      {"WHData missing", [] { PlayerPrefs::DeleteKey("WHData"); }, Warehouse, false},
      {"WHData an object", [] { PlayerPrefs::SetString("WHData", "{}"); }, Warehouse, true},
      {"an element without its keys", [] { PlayerPrefs::SetString("WHData", R"([{"itemIndex":5}])"); }, Warehouse,
       true},
      {"a skin record of the wrong shape", [] { PlayerPrefs::SetString("playerSkinData", "[1,2]"); }, PlayerSkin, true},
      {"the skin record a number", [] { PlayerPrefs::SetInt("playerSkinData", 3); }, PlayerSkin, true},
      {"gunSkinData missing", [] { PlayerPrefs::DeleteKey("gunSkinData"); }, GunSkins, false},
  };
  for (const Case& c : cases) {
    // A new empty store for each row, so that no damage or backup is left over from the row before
    // and the backup is always number 1.
    PlayerPrefs::OpenInMemory();
    Boot();
    // From here each part that is checked gets a value different from a fresh start, so that
    // falling back to the defaults shows.
    gm().loadout.wareHourseItems.push_back(ItemDicManager::instance->GetSellByIndex(2101));
    gm().loadout.backpackItems.push_back(ItemDicManager::instance->GetHealByIndex(1401));
    gm().loadout.nowUseHandGun = ItemDicManager::instance->GetGunByIndex(301);
    gm().SetNowSkin(PlayerSkin::武士狗);
    gm().ChangeCoin(77);
    gm().SaveData();
    c.damage();
    const std::string key = kPartKeys[c.fresh], backup = key + ".unreadable.1";
    // The damaged value is noted in both forms before the restart, because the restart replaces it
    // with a fresh part.
    const bool damagedIsNumber = PlayerPrefs::HoldsInt(key);
    const int damagedNumber = PlayerPrefs::GetInt(key);
    const std::string damagedText = PlayerPrefs::GetString(key);
    // Drops what was logged so far, so that the messages checked below come from loading the
    // damaged save.
    Log::ClearCaptured();
    Restart();
    EXPECT_EQ(Indices(gm().loadout.wareHourseItems), c.fresh == Warehouse ? std::vector<int>{} : std::vector<int>{2101})
        << c.what;
    EXPECT_EQ(Indices(gm().loadout.backpackItems), c.fresh == Backpack ? std::vector<int>{} : std::vector<int>{1401})
        << c.what;
    // The equipped slots and the backpack share the key BPData, so they are lost together.
    EXPECT_EQ(gm().loadout.nowUseHandGun->itemIndex, c.fresh == Backpack ? -1 : 301) << c.what;
    // Holds in every row: 101 is what was saved and also what the fresh kit brings.
    EXPECT_EQ(gm().loadout.nowUseMainWeapon->itemIndex, 101) << c.what;
    EXPECT_EQ(gm().nowSkin(), c.fresh == PlayerSkin ? PlayerSkin::修狗 : PlayerSkin::武士狗) << c.what;
    EXPECT_EQ(gm().coinNum, 77) << c.what << ": currencies are not part of any structured key";
    // Logged for a missing key as well, although there is nothing to keep aside then.
    EXPECT_TRUE(Log::Contains("cannot be read")) << c.what;
    EXPECT_TRUE(gm().CheckCreateData()) << c.what << ": the fresh part is saved at once";
    EXPECT_EQ(PlayerPrefs::HasKey(backup), c.keptAside) << c.what;
    EXPECT_EQ(Log::Contains("kept as " + backup), c.keptAside) << c.what;
    if (c.keptAside) {
      // The backup must keep the kind of the damaged value too: a number stays a number, and text
      // stays the same text.
      if (damagedIsNumber) EXPECT_EQ(PlayerPrefs::GetInt(backup, -1), damagedNumber) << c.what;
      else EXPECT_EQ(PlayerPrefs::GetString(backup), damagedText) << c.what;
    }
  }
}

// Until the first frame loads the save, the loadout holds empty slots: a save
// then (a script's first line, a window closed at once) must not overwrite it.
TEST_F(GameManagerTest, NothingIsSavedBeforeTheSaveIsLoaded) {
  Boot();
  gm().loadout.wareHourseItems.push_back(ItemDicManager::instance->GetSellByIndex(2101));
  gm().SetNowSkin(PlayerSkin::武士狗);
  gm().SaveData();
  // The stored texts are noted after a proper save, to be compared with the store while the next
  // start has not loaded it yet.
  const std::string bp = PlayerPrefs::GetString("BPData"), wh = PlayerPrefs::GetString("WHData");
  const std::string skin = PlayerPrefs::GetString("playerSkinData");
  Log::ClearCaptured();
  // The lambda runs before the first frame of the new start and tries three ways to write: the
  // full save, the items alone and the choice of a skin.
  RestartWith([&] {
    EXPECT_FALSE(gm().SaveData());
    gm().SaveItemJson();
    gm().SetNowSkin(PlayerSkin::修狗);
    EXPECT_EQ(PlayerPrefs::GetString("BPData"), bp);
    EXPECT_EQ(PlayerPrefs::GetString("WHData"), wh);
    EXPECT_EQ(PlayerPrefs::GetString("playerSkinData"), skin);
    EXPECT_TRUE(Log::Contains("nothing is saved before the saved progress is loaded"));
  });
  // The skin and items set too early leave no trace: the first frame loads the save as it was.
  EXPECT_EQ(Indices(gm().loadout.wareHourseItems), std::vector<int>{2101});
  EXPECT_TRUE(gm().SaveData());
}

TEST_F(GameManagerTest, ABackupNeverOverwritesAnEarlierOne) {
  Boot();
  PlayerPrefs::SetString("BPData", "broken once");
  Restart();
  // The first restart has written a fresh BPData by now, so this damages the key a second time
  // while backup 1 exists.
  PlayerPrefs::SetString("BPData", "broken twice");
  Restart();
  EXPECT_EQ(PlayerPrefs::GetString("BPData.unreadable.1"), "broken once");
  EXPECT_EQ(PlayerPrefs::GetString("BPData.unreadable.2"), "broken twice");
}

TEST_F(GameManagerTest, AnUnknownItemKindComesBackAsEmptyArmour) {
  Boot();
  auto bp = nlohmann::json::parse(PlayerPrefs::GetString("BPData"));
  // Added after the five equipment slots, which makes it the first item of the backpack; 99 is a
  // kind the loader does not know.
  bp.push_back({{"itemIndex", 9901}, {"itemName", "?"}, {"itemType", 99}, {"price", 1}, {"durability", 1}});
  PlayerPrefs::SetString("BPData", bp.dump());
  Restart();
  // The item keeps its place as an empty one, and the rest of the part is still accepted.
  ASSERT_EQ(gm().loadout.backpackItems.size(), 1u);
  EXPECT_EQ(gm().loadout.backpackItems[0]->itemIndex, -1);
  EXPECT_NE(dynamic_cast<ArmorItemData*>(gm().loadout.backpackItems[0].get()), nullptr);
}

TEST_F(GameManagerTest, RoundsLoadedInAMatchGoToTheSavedStockOnly) {
  Boot();
  gm().loadout.nowUseSupWeapon = ItemDicManager::instance->GetGunByIndex(201);  // a shotgun
  // The three numbers are the handgun's, the main weapon's and the second weapon's rounds. 100 in
  // stock and 30 loaded are stored as 130, and the 7 are stored although no handgun is equipped.
  gm().SaveData(LoadedRounds{7, 30, 5});
  EXPECT_EQ(PlayerPrefs::GetInt("ARBulletNum"), 130);
  // The stock in memory stays at 100, so a later save does not count the loaded rounds twice.
  EXPECT_EQ(gm().loadout.ARBulletNum, 100);
  EXPECT_EQ(PlayerPrefs::GetInt("HGBulletNum"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("SGBulletNum"), 5);
  Log::ClearCaptured();
  gm().loadout.nowUseSupWeapon = ItemDicManager::instance->GetGunByIndex(-1);
  gm().SaveData(LoadedRounds{0, 0, 9});
  EXPECT_FALSE(Log::Contains("类型错误")) << "the empty weapon adds nothing, silently";
  gm().loadout.nowUseMainWeapon = ItemDicManager::instance->GetGunByIndex(301);  // a handgun in the main slot
  // Rounds of the main slot are booked by the kind of gun in it, and a handgun there is reported
  // as a wrong type.
  gm().SaveData(LoadedRounds{0, 4, 0});
  EXPECT_TRUE(Log::Contains("类型错误"));
  // The 7 stored before are gone, because each save starts again from the stock in memory, which
  // is 0, and the 4 refused rounds are not added.
  EXPECT_EQ(PlayerPrefs::GetInt("HGBulletNum"), 0);
}

TEST_F(GameManagerTest, AmmunitionByCalibre) {
  Boot();
  // Pairs each calibre with its own field, so that a wrong pairing in either ChangeBulletNum or
  // BulletNum shows up.
  const std::pair<BulletType, int Loadout::*> stocks[] = {
      {BulletType::手枪子弹, &Loadout::HGBulletNum},      {BulletType::霰弹枪子弹, &Loadout::SGBulletNum},
      {BulletType::七点六二子弹, &Loadout::ARBulletNum},  {BulletType::狙击枪子弹, &Loadout::RFBulletNum},
      {BulletType::五点五六子弹, &Loadout::SMGBulletNum},
  };
  for (auto [type, field] : stocks) {
    const int before = gm().loadout.*field;
    gm().loadout.ChangeBulletNum(3, type);
    EXPECT_EQ(gm().loadout.*field, before + 3);
    EXPECT_EQ(gm().loadout.BulletNum(type), before + 3);
  }
  // The calibre "none" has no stock, so the call is logged as a wrong type.
  gm().loadout.ChangeBulletNum(3, BulletType::无);
  EXPECT_TRUE(Log::Contains("类型错误"));
}

TEST_F(GameManagerTest, CoinSumsStopAtTheEndsOfTheirRange) {
  Boot();
  gm().ChangeCoin(INT32_MAX);
  // A plain int sum would overflow here, which is undefined in C++; the balance stays at its
  // highest value.
  gm().ChangeCoin(10000);
  EXPECT_EQ(gm().coinNum, INT32_MAX);
  // Back to exactly 0, which also shows that the 10000 above were dropped and not kept somewhere.
  gm().ChangeCoin(-INT32_MAX);
  gm().ChangeCoin(-50);
  EXPECT_EQ(gm().coinNum, -50) << "callers check the balance; the sum itself may go below zero";
}

TEST_F(GameManagerTest, ConstantTables) {
  Boot();
  ASSERT_EQ(gm().allCardType.size(), 7u);
  EXPECT_EQ(gm().allCardType.back(), CardType::财源滚滚);
  // More prices than the 7 listed card types: the table also covers cards outside allCardType.
  EXPECT_EQ(gm().cardPriceDic.size(), 10u);
  EXPECT_EQ(gm().cardPriceDic[CardType::超级六], 50);
  EXPECT_EQ(gm().cardPriceDic[CardType::蓝宝石], 10);
  EXPECT_EQ(gm().allSkin.size(), 12u);
  EXPECT_EQ(gm().skinNameDic[PlayerSkin::公主狗], "境域双华-薇莉丝");
  EXPECT_EQ(gm().skinNameDic[PlayerSkin::武士狗], "浪人");
}

TEST_F(GameManagerTest, SwitchesAndRecordAreWrittenAtOnce) {
  Boot();
  gm().ChangeVoiceSwtich(false);
  gm().ChangeSoundSwtich(false);
  // 90 is below the starting record of 100 and must not replace it, while 450 below does.
  gm().CheckMaxScore(90);
  EXPECT_EQ(PlayerPrefs::GetInt("historyMaxSocre"), 100);
  gm().CheckMaxScore(450);
  // The test restarts without calling SaveData, so what comes back was written by the change
  // itself.
  Restart();
  EXPECT_FALSE(gm().voiceSwtich());
  EXPECT_FALSE(gm().soundSwtich());
  EXPECT_EQ(gm().historyMaxSocre(), 450);
}

TEST_F(GameManagerTest, ASecondGameManagerDestroysItself) {
  Boot();
  GameManager* first = GameManager::instance;
  engine::GameObject::Create("again")->AddComponent<GameManager>();
  // The newcomer is gone after one frame, together with its game object, and the first instance
  // stays in place.
  Frames(1);
  EXPECT_EQ(GameManager::instance, first);
  EXPECT_TRUE(Log::Contains("双重单例"));
  EXPECT_EQ(engine::GameObject::FindGlobal("again"), nullptr);
}

TEST_F(GameManagerTest, DelayedHelpers) {
  Boot();
  int ran = 0;
  engine::GameObject* doomed = engine::GameObject::Create("doomed");
  // A Ref turns false when its object is destroyed, so the end can be tested without touching the
  // raw pointer.
  engine::Ref<engine::GameObject> ref(doomed);
  gm().LagFunction([&] { ++ran; }, 0.5f);
  gm().LagDesObj(doomed, 0.5f);
  // Half a second is 30 frames at 60 a second: after 29 nothing may have happened, and after 31
  // both helpers must have acted. One frame of slack on each side absorbs rounding in the summed
  // time.
  Frames(29);
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(ref);
  Frames(2);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(ref);
}

}  // namespace
