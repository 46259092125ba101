// Player-skin and gun-skin records: lock sets, JSON form, odd saved lists.
#include <gtest/gtest.h>

#include "core/ToolsManager.h"
#include "engine/Log.h"
#include "core/GunSkinData.h"
#include "core/PlayerDataCreater.h"

namespace {

// Checks the saved records of player and gun skins, from bit set to text and JSON and back. A lock
// value holds one bit per skin, and its text form is that value in binary, padded with zeros: 12
// digits for the player, 4 for a gun. A text wider than the padding is kept whole, so 37 gives the
// six digits 100101. After a direct write to skinLock the text is stale until LockShow runs.
TEST(SkinRecordsTest, LockTextsPadToTheirWidth) {
  PlayerSkinData p;
  p.ResetData();
  EXPECT_EQ(p.playerSkinLockShow, "000000000001");
  GunSkinDataBase g(101, 5, 0);
  EXPECT_EQ(g.skinLockShow, "0101");
  g.skinLock = 37;
  g.LockShow();
  EXPECT_EQ(g.skinLockShow, "100101");
}

TEST(SkinRecordsTest, UnlockingASkinSetsItsBitOnce) {
  GunSkinDataBase g(101);
  // A fresh record starts with bit 0 set, so adding bit 3 gives 1 + 8 = 9, and adding it again
  // changes nothing.
  g.skinLock = ToolsManager::TryToAddBit(g.skinLock, 3);
  EXPECT_EQ(g.skinLock, 9);
  g.skinLock = ToolsManager::TryToAddBit(g.skinLock, 3);
  EXPECT_EQ(g.skinLock, 9);
}

TEST(SkinRecordsTest, JsonKeepsTheKeyOrderAndSkipsTheInspectionText) {
  EXPECT_EQ(GunSkinDataBase(202, 3, 1).ToJson().dump(), R"({"gunIndex":202,"skinLock":3,"nowChooseSkin":1})");
  PlayerSkinData p;
  p.playerSkinLockData = 7;
  p.playerSkinChooseData = 2;
  EXPECT_EQ(p.ToJson().dump(), R"({"playerSkinLockData":7,"playerSkinChooseData":2})");
  PlayerSkinData back;
  // Only the two numbers travel through the JSON, so 7 must be turned into its twelve digits again
  // on reading.
  ASSERT_TRUE(PlayerSkinData::FromJson(nlohmann::json::parse(p.ToJson().dump()), back));
  EXPECT_EQ(back.playerSkinLockShow, "000000000111") << "the copy recomputes its lock text";
}

TEST(SkinRecordsTest, ASavedListWithTwoRecordsForOneGunKeepsTheFirst) {
  std::vector<GunSkinDataBase> list;
  // Emptied first, so that the log line found below comes from this load.
  engine::Log::ClearCaptured();
  ASSERT_TRUE(GunSkinData::FromJson(nlohmann::json::parse(R"([{"gunIndex":101,"skinLock":3,"nowChooseSkin":1},
      {"gunIndex":101,"skinLock":1,"nowChooseSkin":0}])"),
                                    list));
  GunSkinData data(list);
  ASSERT_NE(data.Find(101), nullptr);
  EXPECT_EQ(data.Find(101)->skinLock, 3);
  EXPECT_EQ(data.gunSkinDataList.size(), 1u);
  EXPECT_TRUE(engine::Log::Contains("second record"));
}

TEST(SkinRecordsTest, AGunWithoutARecordGetsAFreshOne) {
  GunSkinData data(std::vector<GunSkinDataBase>{GunSkinDataBase(101)});
  // The reference is to the stored record, not a copy: a second Get finds that same entry instead
  // of appending another.
  GunSkinDataBase& added = data.Get(114);
  EXPECT_EQ(added.skinLock, 1);
  EXPECT_EQ(added.nowChooseSkin, 0);
  EXPECT_EQ(data.gunSkinDataList.size(), 2u);
  EXPECT_EQ(&data.Get(114), &data.gunSkinDataList.back());
}

TEST(SkinRecordsTest, MalformedRecordsAreRefused) {
  std::vector<GunSkinDataBase> list;
  // All three texts are valid JSON, so the refusal comes from FromJson: an object in place of a
  // list, a text as gunIndex, and a bare number as a record.
  const char* bad[] = {R"({"gunIndex":1})", R"([{"gunIndex":"x","skinLock":1,"nowChooseSkin":0}])", R"([3])"};
  for (const char* text : bad) EXPECT_FALSE(GunSkinData::FromJson(nlohmann::json::parse(text), list)) << text;
  PlayerSkinData p;
  EXPECT_FALSE(PlayerSkinData::FromJson(nlohmann::json::parse(R"({"playerSkinLockData":1})"), p));
}

}  // namespace
