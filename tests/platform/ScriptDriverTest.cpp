// The automation driver's line handling and assertions.
#include "driver/ScriptDriver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/Random.h"
#include "engine/Time.h"
#include "prefs/PlayerPrefs.h"
#include "support/WorldTest.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

// Feeds short scripts of JSON lines to the automation driver and checks its return code, its last
// error and the JSON result it writes for each command. Scripts run under the name t.jsonl, which
// opens each error text, and line numbers start again at 1 with each run. The driver lasts for the
// whole test, so remembered values, registered commands and the frame count carry over between
// runs, and out keeps gathering results until it is emptied. The expectation test at the end calls
// CheckExpectation directly, without a driver.
class ScriptDriverTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Opened before any script runs, so that the pref commands work on a store in memory and leave
    // no file behind.
    PlayerPrefs::OpenInMemory();
  }
  int RunScript(const std::string& text) {
    std::istringstream in(text);
    return driver.Run(in, "t.jsonl");
  }
  // Parses everything written since out was last emptied, not just the latest run, so tests use
  // back() for the newest result. A line that is not JSON makes parse throw, which fails the test.
  std::vector<Json> Results() const {
    std::vector<Json> lines;
    std::istringstream in(out.str());
    for (std::string l; std::getline(in, l);) lines.push_back(Json::parse(l));
    return lines;
  }
  // Must stay above driver: members are built in order of declaration and destroyed in reverse, so
  // the stream exists for as long as the driver does.
  std::ostringstream out;
  ScriptDriver driver{out};
};

TEST_F(ScriptDriverTest, RunsFramesReadsAndAssertsOneResultPerLine) {
  PlayerPrefs::SetInt("coinNum", 10000);
  const int code = RunScript(
      "# a comment\n"
      "{\"cmd\":\"frames\",\"n\":30}\n"
      "\n"
      "{\"cmd\":\"assert\",\"what\":\"frame\",\"equals\":30}\n"
      "{\"cmd\":\"read\",\"what\":\"pref\",\"key\":\"coinNum\"}\n"
      "{\"cmd\":\"assert\",\"what\":\"time\",\"near\":0.5,\"tolerance\":0.001}\n");
  EXPECT_EQ(code, 0);
  const auto results = Results();
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0]["line"], 2);
  EXPECT_EQ(results[2]["value"], 10000);
  for (const Json& r : results) EXPECT_TRUE(r["ok"].get<bool>()) << r.dump();
}

TEST_F(ScriptDriverTest, GameSecondsFollowTheTimeScaleAndRefuseAPause) {
  Time::SetTimeScale(0.5f);
  EXPECT_EQ(RunScript("{\"cmd\":\"gameSeconds\",\"s\":1}\n"), 0);
  EXPECT_NEAR(Time::time(), 1.0, 1e-3);
  // Thirty frames make 0.5 s, so a frame is 1/60 s. At half speed each adds 1/120 s of game time,
  // and one game second takes 120 frames.
  EXPECT_EQ(Time::frameCount(), 120);
  Time::SetTimeScale(0);
  // At scale 0 no number of frames would reach the goal, so the command has to refuse and not
  // loop.
  EXPECT_EQ(RunScript("{\"cmd\":\"gameSeconds\",\"s\":1}\n"), 1);
  EXPECT_EQ(driver.lastError(), "t.jsonl:1: the game is paused: game time does not advance");
}

TEST_F(ScriptDriverTest, FirstFailureStopsTheRunAndNamesTheLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"{\"cmd\":\"frames\",\"n\":1}\n{\"cmd\":\"assert\",\"what\":\"frame\",\"equals\":5}\n{\"cmd\":\"frames\",\"n\":1}\n",
       "t.jsonl:2: expected 5, got 1"},
      {"not json\n", "t.jsonl:1: not a JSON object"},
      {"{\"cmd\":\"fly\"}\n", "t.jsonl:1: unknown command \"fly\""},
      {"{\"cmd\":\"frames\"}\n", "t.jsonl:1: needs a whole number \"n\" from 0 to 10000000"},
      {"{\"cmd\":\"read\",\"what\":\"weather\"}\n", "t.jsonl:1: nothing to read called \"weather\""},
  };
  for (const Case& c : cases) {
    // Empties the results of the case before, so that back() below belongs to this script.
    out.str("");
    EXPECT_EQ(RunScript(c.script), 1) << c.script;
    EXPECT_EQ(driver.lastError(), c.error);
    EXPECT_FALSE(Results().back()["ok"].get<bool>());
  }
  // The one frame comes from the first line of the first case. The frames command after its failed
  // assert, and all the later cases, add nothing.
  EXPECT_EQ(Time::frameCount(), 1) << "nothing after the failed line ran";
}

// A value that changes between lines, as game state does.
class ScriptDriverValueTest : public ScriptDriverTest {
 protected:
  void SetUp() override {
    ScriptDriverTest::SetUp();
    // The query reads the member each time it is asked, so a test can change thing between runs
    // and the driver sees the new value.
    driver.RegisterQuery("thing", [this](const Json&, Json& v, std::string&) {
      v = thing;
      return true;
    });
  }
  // The JSON library takes a list of pairs that each begin with a text as an object, and a plain
  // list such as 101, 1202 as an array.
  Json thing = {{"items", {101, 1202}}, {"HP", 900}};
};

TEST_F(ScriptDriverValueTest, AtPicksAPartOrSaysWhatIsThere) {
  EXPECT_EQ(RunScript(R"({"cmd":"assert","what":"thing","at":"/items/1","equals":1202})"
                      "\n"
                      R"({"cmd":"assert","what":"thing","at":"/HP","atMost":900})"
                      "\n"),
            0);
  // The list has indexes 0 and 1, so /items/2 is a well-formed pointer to nothing. HP without its
  // leading slash is not a pointer at all, and 3 is not even a text; each gets its own error.
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {R"({"cmd":"read","what":"thing","at":"/items/2"})", "t.jsonl:1: the value has nothing at \"/items/2\": "},
      {R"({"cmd":"read","what":"thing","at":"HP"})", "t.jsonl:1: \"HP\" is no JSON pointer"},
      {R"({"cmd":"read","what":"thing","at":3})", "t.jsonl:1: \"at\" is a JSON pointer text"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunScript(c.line), 1) << c.line;
    // rfind from position 0 gives 0 only if the error starts with the expected text; the driver
    // may add details after it.
    EXPECT_EQ(driver.lastError().rfind(c.error, 0), 0u) << driver.lastError();
  }
}

TEST_F(ScriptDriverValueTest, CountGivesTheNumberOfEntries) {
  // The list has two entries and the whole object two members, items and HP. With count false the
  // value itself is compared, just as if the field were absent.
  EXPECT_EQ(RunScript(R"({"cmd":"assert","what":"thing","at":"/items","count":true,"equals":2})"
                      "\n"
                      R"({"cmd":"assert","what":"thing","count":true,"equals":2})"
                      "\n"
                      R"({"cmd":"assert","what":"thing","at":"/HP","count":false,"equals":900})"
                      "\n"),
            0);
  // A number has no entries, so counting it is an error and does not yield 0 or 1.
  EXPECT_EQ(RunScript(R"({"cmd":"read","what":"thing","at":"/HP","count":true})"), 1);
  EXPECT_EQ(driver.lastError(), "t.jsonl:1: only a list or an object can be counted: 900");
}

TEST_F(ScriptDriverValueTest, AnAssertComparesWithAValueRememberedEarlier) {
  const std::string remember = R"({"cmd":"remember","as":"loot","what":"thing","at":"/items"})"
                               "\n";
  const std::string same = R"({"cmd":"assert","what":"thing","at":"/items","equals":{"remembered":"loot"}})"
                           "\n";
  EXPECT_EQ(RunScript(remember), 0);
  EXPECT_EQ(Results().back()["value"], Json::array({101, 1202}));
  // Only /items was remembered, so a change to HP must not disturb the comparison.
  thing["HP"] = 10;
  EXPECT_EQ(RunScript(same), 0) << "other parts may change";
  // The remembered value is a copy from the time of the remember command: the assert still expects
  // both numbers after the live list has shrunk to one.
  thing["items"] = {101};
  EXPECT_EQ(RunScript(same), 1);
  EXPECT_EQ(driver.lastError(), "t.jsonl:1: expected [101,1202], got [101]");
  // An unknown name is an error even under notEquals, where treating it as merely different would
  // let a misspelt name pass.
  EXPECT_EQ(RunScript(R"({"cmd":"assert","what":"thing","notEquals":{"remembered":"x"}})"), 1);
  EXPECT_EQ(driver.lastError(), "t.jsonl:1: nothing remembered as \"x\"");
  EXPECT_EQ(RunScript(R"({"cmd":"remember","what":"thing"})"), 1);
  EXPECT_EQ(driver.lastError(), "t.jsonl:1: needs a text \"as\"");
}

TEST_F(ScriptDriverValueTest, RememberedValuesStandForArgumentsOfAnyCommand) {
  Json seen;
  // Keeps the arguments as the action receives them, to show that the driver has already replaced
  // the references with their values.
  driver.RegisterAction("place", [&](const Json& a, std::string&) {
    seen = a;
    return true;
  });
  EXPECT_EQ(RunScript(R"({"cmd":"remember","as":"t","what":"thing"})"
                      "\n"
                      R"({"cmd":"place","x":{"remembered":"t","at":"/items/1"},"ys":[1,{"remembered":"t","at":"/HP"}]})"
                      "\n"),
            0);
  // The reference picks index 1 of the remembered items, 1202. The one nested in the ys array is
  // replaced as well, giving 900 beside the plain 1.
  EXPECT_EQ(seen["x"], 1202);
  EXPECT_EQ(seen["ys"], Json::array({1, 900}));
  // These run after the script above and rely on t still being remembered, so the first case fails
  // on its pointer and not on its name.
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {R"({"cmd":"place","x":{"remembered":"t","at":"/nothing"}})", "t.jsonl:1: the value has nothing at \"/nothing\""},
      {R"({"cmd":"place","x":{"remembered":3}})", "t.jsonl:1: nothing remembered as 3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunScript(c.line), 1) << c.line;
    EXPECT_EQ(driver.lastError().rfind(c.error, 0), 0u) << driver.lastError();
  }
}

TEST_F(ScriptDriverTest, AFieldOfTheWrongTypeIsABadLineNotACrash) {
  // A command that reads its field without checking the type.
  driver.RegisterAction("careless", [](const Json& a, std::string&) { return a.value("n", 0) > 0; });
  EXPECT_EQ(RunScript("{\"cmd\":\"frames\",\"n\":1}\n{\"cmd\":\"careless\",\"n\":\"many\"}\n"), 1);
  EXPECT_EQ(driver.lastError().rfind("t.jsonl:2: a field of the wrong type: ", 0), 0u) << driver.lastError();
  EXPECT_FALSE(Results().back()["ok"].get<bool>());
}

// Numbers are checked where they are read: beyond its range, of the wrong kind
// or not whole where a count is meant, a field makes a bad line, never a wrap.
TEST_F(ScriptDriverTest, NumbersOutOfRangeOrNotWholeAreBadLines) {
  struct Case {
    const char* line;
    const char* error;  // null: the line runs
  };
  // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits. 2.0 is accepted because its value is
  // whole. Seeds may span signed and unsigned 64-bit integers together, so both extremes run,
  // while 2^64, one above the top, is refused.
  const Case cases[] = {
      {R"({"cmd":"frames","n":2.5})", "needs a whole number \"n\" from 0 to 10000000"},
      {R"({"cmd":"frames","n":-1})", "needs a whole number \"n\" from 0 to 10000000"},
      {R"({"cmd":"frames","n":"3"})", "needs a whole number \"n\" from 0 to 10000000"},
      {R"({"cmd":"frames","n":4294967297})", "needs a whole number \"n\" from 0 to 10000000"},
      {R"({"cmd":"frames","n":2.0})", nullptr},
      {R"({"cmd":"seconds","s":1e300})", "needs a number \"s\" from 0 to 36000"},
      {R"({"cmd":"seconds","s":[1]})", "needs a number \"s\" from 0 to 36000"},
      {R"({"cmd":"seed","value":18446744073709551616})",
       "needs a whole number \"value\" from -9223372036854775808 to 18446744073709551615"},
      {R"({"cmd":"seed","value":1e30})",
       "needs a whole number \"value\" from -9223372036854775808 to 18446744073709551615"},
      {R"({"cmd":"seed","value":0.5})",
       "needs a whole number \"value\" from -9223372036854775808 to 18446744073709551615"},
      {R"({"cmd":"seed","value":18446744073709551615})", nullptr},
      {R"({"cmd":"seed","value":-9223372036854775808})", nullptr},
      {R"({"cmd":"until","what":"frame","atLeast":0,"within":-1})", "needs a number \"within\" from 0 to 36000"},
  };
  for (const Case& c : cases) {
    // Taken afresh for each case because the accepted frames line moves the count on by 2.
    const int frame = Time::frameCount();
    EXPECT_EQ(RunScript(std::string(c.line) + "\n"), c.error ? 1 : 0) << c.line;
    if (c.error) {
      EXPECT_EQ(driver.lastError(), std::string("t.jsonl:1: ") + c.error) << c.line;
      EXPECT_EQ(Time::frameCount(), frame) << c.line << ": a refused line runs nothing";
    }
  }
}

TEST_F(ScriptDriverTest, TheSeedsLow32BitsSeedTheGenerator) {
  // 4294967301 is 2^32 + 5, so its low 32 bits are 5, the same seed as in the direct call below.
  ASSERT_EQ(RunScript(R"({"cmd":"seed","value":4294967301})"), 0);
  const int first = Random::Range(0, 1000000);
  Random::InitState(5);
  EXPECT_EQ(Random::Range(0, 1000000), first);
}

TEST_F(ScriptDriverTest, UntilRunsFramesUntilTheCheckHoldsEvenWhilePaused) {
  // With game time stopped, the limit has to be counted in frames of 1/60 s, or a check that never
  // holds would never time out.
  Time::SetTimeScale(0);
  EXPECT_EQ(RunScript(R"({"cmd":"until","what":"frame","atLeast":30,"within":1})"), 0);
  EXPECT_EQ(Time::frameCount(), 30) << "it stops at the first frame the check holds";
  EXPECT_EQ(RunScript(R"({"cmd":"until","what":"frame","atLeast":30,"within":1})"), 0);
  EXPECT_EQ(Time::frameCount(), 30) << "a check that already holds runs no frame";
  EXPECT_EQ(RunScript(R"({"cmd":"until","what":"frame","equals":10,"within":0.5})"), 1);
  // Half a second is 30 frames, so the wait that began at frame 30 gives up at 60.
  EXPECT_EQ(driver.lastError(), "t.jsonl:1: not within 0.5 s: expected 10, got 60");
  // One second would allow frames up to 120, which covers both values; the run ends at 75, the
  // first of them.
  EXPECT_EQ(RunScript(R"({"cmd":"until","what":"frame","oneOf":[75,90],"within":1})"), 0);
  EXPECT_EQ(Time::frameCount(), 75);
  EXPECT_EQ(RunScript(R"({"cmd":"until","what":"frame","equals":10})"), 1);
  EXPECT_EQ(driver.lastError(), "t.jsonl:1: needs a number \"within\" from 0 to 36000");
}

TEST_F(ScriptDriverTest, UntilAReadThatDoesNotExistFailsAtOnce) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The limit of 60 s would be 3600 frames. A misspelt or absent read is reported before the first
  // of them, unlike a check that merely does not hold yet.
  const Case cases[] = {
      {R"({"cmd":"until","what":"fram","atLeast":0,"within":60})", "t.jsonl:1: nothing to read called \"fram\""},
      {R"({"cmd":"until","atLeast":0,"within":60})", "t.jsonl:1: needs a text \"what\""},
  };
  for (const Case& c : cases) {
    const int before = Time::frameCount();
    EXPECT_EQ(RunScript(c.line), 1) << c.line;
    EXPECT_EQ(driver.lastError(), c.error) << c.line;
    EXPECT_EQ(Time::frameCount(), before) << c.line << ": it waited for a read that can never come true";
  }
}

TEST_F(ScriptDriverTest, SetPrefWritesIntegersAndTexts) {
  EXPECT_EQ(RunScript(R"({"cmd":"setPref","key":"a","value":5})"
                      "\n"
                      R"({"cmd":"setPref","key":"b","value":"2099 - 12 - 31 00:00:00"})"
                      "\n"),
            0);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
  EXPECT_EQ(PlayerPrefs::GetString("b"), "2099 - 12 - 31 00:00:00");
  EXPECT_EQ(RunScript(R"({"cmd":"setPref","key":"a","value":1.5})"), 1);
  EXPECT_EQ(driver.lastError(),
            "t.jsonl:1: needs a text or a whole number \"value\" from -2147483648 to 2147483647");
  // The value is 2^32 + 5, outside the signed 32-bit range that an integer preference holds, so it
  // is refused.
  EXPECT_EQ(RunScript(R"({"cmd":"setPref","key":"a","value":4294967301})"), 1) << "never wrapped to 5";
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
  // A deleted key reads as null, and deleting a key that was never set still succeeds.
  EXPECT_EQ(RunScript(R"({"cmd":"deletePref","key":"a"})"
                      "\n"
                      R"({"cmd":"assert","what":"pref","key":"a","equals":null})"
                      "\n"
                      R"({"cmd":"deletePref","key":"never set"})"
                      "\n"),
            0);
  EXPECT_EQ(PlayerPrefs::GetString("b"), "2099 - 12 - 31 00:00:00") << "other keys stay";
  EXPECT_EQ(RunScript(R"({"cmd":"deletePref","key":7})"), 1);
  EXPECT_EQ(driver.lastError(), "t.jsonl:1: needs a text \"key\"");
}

TEST(ScriptExpectationTest, Operators) {
  struct Case {
    Json actual;
    const char* line;
    bool holds;
  };
  // Numbers compare by value, so 5 equals 5.0, and both limits include their end. Operators on one
  // line must all hold. For a list, contains looks inside its texts, so part of an entry is
  // enough. A text is never ordered against a number, and a oneOf that is no list or a tolerance
  // that is no number fails the check and does not throw.
  const Case cases[] = {
      {5, R"({"equals":5})", true},           {5, R"({"equals":5.0})", true},
      {"abc", R"({"equals":"abc"})", true},   {"abc", R"({"notEquals":"abc"})", false},
      {"背包已满", R"({"contains":"已满"})", true}, {Json::array({"x", "a 金钱不足！"}), R"({"contains":"金钱不足"})", true},
      {3, R"({"atLeast":3,"atMost":4})", true}, {2, R"({"atLeast":3})", false},
      {"3", R"({"atLeast":1})", false},       {0.5, R"({"near":0.52,"tolerance":0.05})", true},
      {5, R"({"oneOf":[3,5.0]})", true},      {"上锁", R"({"oneOf":["解锁","上锁"]})", true},
      {4, R"({"oneOf":[3,5]})", false},       {5, R"({"oneOf":5})", false},
      {Json::array({1}), R"({"oneOf":[[1],[2]]})", true}, {0.5, R"({"near":0.5,"tolerance":"some"})", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckExpectation(c.actual, Json::parse(c.line)).empty(), c.holds) << c.actual << " " << c.line;
  EXPECT_EQ(CheckExpectation(4, Json::parse(R"({"oneOf":[3,5]})")), "expected one of [3,5], got 4");
}

}  // namespace
