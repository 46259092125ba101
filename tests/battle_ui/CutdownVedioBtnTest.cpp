// The call-mech button: its countdown while the player is badly hurt, and the
// offer at most once per calendar day, across restarts.
#include <gtest/gtest.h>

#include "battle_ui/CtrlHintPanel.h"
#include "battle_ui/CutdownVedioBtn.h"
#include "battle_ui/DateTime.h"
#include "battle_ui/HudTest.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "prefs/PlayerPrefs.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace {

constexpr DateTime kToday{2026, 12, 23, 12, 0, 0};

class CutdownVedioBtnTest : public HudTest {
 protected:
  void StartOn(DateTime today) {
    StartLevel();
    button().clock = [today] { return today; };
  }
  CutdownVedioBtn& button() const { return *hud().callMechVideoBtn; }
  bool Offered() const { return hud().ctrlHintPanel->gameObject().activeInHierarchy(); }
  // Runs the countdown out; true when the offer popped up.
  bool CountDown() {
    button().AnimPlay();
    RunSeconds(3.1);
    return Offered();
  }
};

struct StoredDate {
  const char* stored;  // nullptr: never stored
  bool offered;
};

TEST_F(CutdownVedioBtnTest, TheOfferComesOnceADayJudgedPartByPart) {
  const StoredDate table[] = {
      {nullptr, true},                     // the default date, long ago
      {"2026-12-22 23:59:59", true},       // yesterday
      {"2026-12-23 08:00:00", false},      // earlier today
      {"2027-12-31 00:00:00", false},      // later in every part: the clock went back
      {"2027-01-25 00:00:00", true},       // later, but its month is before this one
      {"2026 - 12 - 23 10:00:00", false},  // the spaced form the default uses
  };
  for (const StoredDate& d : table) {
    engine::PlayerPrefs::DeleteKey(CutdownVedioBtn::kPrefKey);
    if (d.stored) engine::PlayerPrefs::SetString(CutdownVedioBtn::kPrefKey, d.stored);
    Restart();
    StartOn(kToday);
    const std::string label = d.stored ? d.stored : "(none)";
    EXPECT_EQ(CountDown(), d.offered) << label;
    const std::string after = engine::PlayerPrefs::GetString(CutdownVedioBtn::kPrefKey, "(none)");
    EXPECT_EQ(after, d.offered ? kToday.ToString() : label) << label;
    if (d.offered) {
      EXPECT_EQ(hud().ctrlHintPanel->thisType, CtrlHintType::CallMech) << label;
    }
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(CutdownVedioBtnTest, AnUnreadableStoredDateCountsAsNeverOffered) {
  engine::PlayerPrefs::SetString(CutdownVedioBtn::kPrefKey, "not a date");
  engine::Log::ClearCaptured();
  Restart();
  EXPECT_TRUE(engine::Log::Contains("日期转换错误"));
  StartOn(kToday);
  EXPECT_EQ(button().lastDate(), DateTime::MinValue());
  EXPECT_TRUE(CountDown());
}

TEST_F(CutdownVedioBtnTest, OfferedTodayStaysOfferedAfterARestart) {
  StartOn(kToday);
  ASSERT_TRUE(CountDown());
  Restart();
  StartOn(kToday);
  EXPECT_FALSE(CountDown());
  Restart();
  StartOn({2026, 12, 24, 0, 0, 1});
  EXPECT_TRUE(CountDown());
}

TEST_F(CutdownVedioBtnTest, TheCountdownRunsThreeSecondsOnceUntilReset) {
  StartOn(kToday);
  button().AnimPlay();
  EXPECT_TRUE(button().playing);
  EXPECT_TRUE(button().thisAnim->gameObject().activeInHierarchy());
  RunSeconds(2.9);
  EXPECT_FALSE(Offered());
  button().AnimPlay();  // already running: not restarted
  RunSeconds(0.2);
  EXPECT_TRUE(Offered());
  hud().ctrlHintPanel->ClosePanel();
  // Spent: playing until reset, so staying hurt does not start it again.
  EXPECT_TRUE(button().playing);
  EXPECT_LE(button().cutDownDefuseTime, 0);
  button().Init();
  EXPECT_FALSE(button().playing);
  EXPECT_FALSE(button().thisAnim->gameObject().activeInHierarchy());
}

TEST_F(CutdownVedioBtnTest, HealthUnderFortyPercentStartsItAndBackAtFortyStopsIt) {
  StartOn(kToday);
  player().SetHP(399);
  Frames(1);  // the battle screen judges the health in its own update
  EXPECT_TRUE(button().playing);
  RunSeconds(1);
  player().SetHP(400);
  Frames(1);
  EXPECT_FALSE(button().playing);
  RunSeconds(3);
  EXPECT_FALSE(Offered());
}

TEST_F(CutdownVedioBtnTest, ClickingItStopsTheCountdown) {
  StartOn(kToday);
  button().AnimPlay();
  host.QueueAdvertAnswer(false);
  button().thisBtn->Click();
  EXPECT_FALSE(button().playing);
  RunSeconds(3.5);
  EXPECT_FALSE(Offered());
}

struct DateText {
  const char* text;
  bool valid;
  DateTime read;
};

TEST(DateTimeTest, ReadsLenientlyAndRefusesWhatIsNoDate) {
  const DateText table[] = {
      {"2023 - 04 - 01 10:00:00", true, {2023, 4, 1, 10, 0, 0}},
      {"2024/5/6 7:08:09", true, {2024, 5, 6, 7, 8, 9}},
      {"2024-02-29", true, {2024, 2, 29, 0, 0, 0}},
      {"2024-05-06T07:08", true, {2024, 5, 6, 7, 8, 0}},
      {"2023-02-29 00:00:00", false, {}},  // not a leap year
      {"2024-13-01", false, {}},
      {"2024-12-01 24:00:00", false, {}},
      {"2024-12", false, {}},
      {"12/01/2024 x", false, {}},
      {"", false, {}},
      {"20245-01-01", false, {}},
  };
  for (const DateText& d : table) {
    const std::optional<DateTime> read = DateTime::Parse(d.text);
    EXPECT_EQ(read.has_value(), d.valid) << d.text;
    if (read && d.valid) {
      EXPECT_EQ(*read, d.read) << d.text;
    }
  }
}

TEST(DateTimeTest, WhatItWritesReadsBack) {
  const DateTime d{2026, 1, 2, 3, 4, 5};
  EXPECT_EQ(d.ToString(), "2026-01-02 03:04:05");
  EXPECT_EQ(DateTime::Parse(d.ToString()), d);
  EXPECT_TRUE(DateTime::Parse(DateTime::Now().ToString()).has_value());
}

}  // namespace
