// The preference-key table: one row a key, and each key stored as the kind
// the table gives it once the game has written it.
#include "core/PrefKeys.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/Log.h"
#include "prefs/PlayerPrefs.h"
#include "support/MainSceneTest.h"

namespace {

class PrefKeysTest : public MainSceneTest {};

TEST_F(PrefKeysTest, EveryKeyHasOneRowAndTheStructuredKeysAreAmongThem) {
  std::set<std::string_view> names;
  for (const PrefKey* key : PrefKeys::kAll) EXPECT_TRUE(names.insert(key->name).second) << key->name << " twice";
  for (const PrefKey* key : PrefKeys::kStructured) {
    EXPECT_TRUE(names.contains(key->name)) << key->name;
    EXPECT_EQ(key->kind, PrefKind::Text) << key->name;
  }
}

// A key holds one type in the store: read as the other it yields the default.
// So a row whose kind differs from what the game writes shows here.
TEST_F(PrefKeysTest, WhatTheGameWritesIsOfTheKindItsRowSays) {
  Boot();
  GameManager::instance->SaveData();
  for (MapType mode : {MapType::DarkZone, MapType::ChickenZone, MapType::RougeZone})
    PanelManager::instance->TryOpenTeachHint(mode);
  // Written only after a win and an advert.
  const std::set<std::string_view> later{PrefKeys::rewardProg.name, PrefKeys::CallMechBtn.name};
  for (const PrefKey* key : PrefKeys::kAll) {
    EXPECT_EQ(key->Has(), !later.contains(key->name)) << key->name;
    if (!key->Has()) continue;
    const bool storedAsText = engine::PlayerPrefs::GetString(key->name, "\x01") != "\x01";
    const bool storedAsInt = engine::PlayerPrefs::GetInt(key->name, INT_MIN) != INT_MIN;
    EXPECT_EQ(storedAsText, key->kind == PrefKind::Text) << key->name;
    EXPECT_EQ(storedAsInt, key->kind == PrefKind::Int) << key->name;
  }
}

TEST_F(PrefKeysTest, AReadOrWriteOfTheOtherKindIsReportedAndYieldsTheDefault) {
  engine::Log::ClearCaptured();
  PrefKeys::coinNum.SetText("12");
  EXPECT_FALSE(PrefKeys::coinNum.Has());
  EXPECT_TRUE(engine::Log::Contains("preference \"coinNum\" is not a text"));
  PrefKeys::CallMechBtn.SetText("2024 - 01 - 01 00:00:00");
  EXPECT_EQ(PrefKeys::CallMechBtn.GetInt(), 0);
  EXPECT_TRUE(engine::Log::Contains("preference \"CallMechBtn\" is not a number"));
  EXPECT_EQ(PrefKeys::CallMechBtn.GetText(), "2024 - 01 - 01 00:00:00");
  EXPECT_EQ(PrefKeys::historyMaxSocre.GetInt(), 100) << "an absent key reads its default";
}

}  // namespace
