// The keys file: what it moves, what it refuses (one fault per bad entry, the
// rest used), Esc kept as back, and the desktop's keys pressing the names the
// game hears after the move.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/DesktopInput.h"
#include "desktop/EventInjector.h"
#include "desktop/KeyBindings.h"
#include "DesktopTest.h"

using namespace engine;
using namespace engine::desktop;
using Keys = std::vector<std::string>;

namespace {

// One keys file given as text, with the keys one action must end up with and at most one fault.
// The keys are checked in the faulty cases too, because a refused entry has to leave its action
// with what it would have had without that entry.
struct ParseCase {
  const char* name;
  const char* text;
  const char* action;  // whose keys are checked
  Keys keys;
  const char* faultAction;  // nullptr: no fault
  // A part of the message is enough; the full wording is pinned in a separate test below.
  const char* faultText;
};

class KeysFileParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(KeysFileParse, MovesWhatIsRightAndNamesEachFault) {
  const ParseCase& c = GetParam();
  std::vector<KeyBindingFault> faults;
  const KeyBindings b = KeyBindings::Parse(c.text, faults);
  EXPECT_EQ(b.KeysOf(c.action), c.keys);
  if (!c.faultAction) {
    // The message after << is evaluated only when the check fails, so faults[0] is not touched
    // while the list is empty.
    EXPECT_TRUE(faults.empty()) << faults[0].message;
    return;
  }
  ASSERT_EQ(faults.size(), 1u);
  // A fault of the file as a whole has an empty action name.
  EXPECT_EQ(faults[0].action, c.faultAction);
  EXPECT_NE(faults[0].message.find(c.faultText), std::string::npos) << faults[0].message;
}

// A key named in the file is taken from the action that has it by default: reload on W leaves
// moveUp with just "up". Between two entries the earlier one wins. Both rules meet in the skill2
// and interact case: skill2 takes E from interact's defaults, then interact's own E is refused, so
// interact has no key left. A list with one bad name is refused whole, so ["F","Hyper"] leaves
// reload on "r" and not on "f".
INSTANTIATE_TEST_SUITE_P(
    Entries, KeysFileParse,
    ::testing::Values(
        ParseCase{"Empty", "{}", "moveUp", {"w", "up"}, nullptr, ""},
        ParseCase{"OneName", R"({"reload":"F"})", "reload", {"f"}, nullptr, ""},
        ParseCase{"AnyCaseAndSdlNames", R"({"backpack":["left shift","I","i"]})", "backpack", {"shift", "i"}, nullptr, ""},
        ParseCase{"EmptyListUnbinds", R"({"map":[]})", "map", {}, nullptr, ""},
        ParseCase{"MissingKeepsDefault", R"({"reload":"F"})", "interact", {"e"}, nullptr, ""},
        ParseCase{"TakesAnotherDefault", R"({"reload":"W"})", "moveUp", {"up"}, nullptr, ""},
        ParseCase{"SlotAndSkillMayShare", R"({"slot1":"Q","skill1":"Q"})", "skill1", {"q"}, nullptr, ""},
        ParseCase{"ADefaultOfTheOtherModeStays", R"({"reload":"1"})", "skill1", {"1"}, nullptr, ""},
        ParseCase{"UnknownAction", R"({"jump":"Space","reload":"F"})", "reload", {"f"}, "jump", "unknown action"},
        ParseCase{"UnknownKey", R"({"reload":["F","Hyper"]})", "reload", {"r"}, "reload", "unknown key name \"Hyper\""},
        ParseCase{"KeyTheGameDoesNotRead", R"({"reload":"F11"})", "reload", {"r"}, "reload", "unknown key name"},
        ParseCase{"NulInsideAName", "{\"reload\":\"F\\u0000x\"}", "reload", {"r"}, "reload", "unknown key name"},
        ParseCase{"WrongType", R"({"reload":5})", "reload", {"r"}, "reload", "not 5"},
        ParseCase{"WrongTypeInList", R"({"reload":["F",{}]})", "reload", {"r"}, "reload", "is text"},
        ParseCase{"DuplicateAcrossActions", R"({"reload":"F","map":["M","F"]})", "map", {"m"}, "map",
                  "key \"f\" is already \"reload\"'s"},
        ParseCase{"DuplicateWithAnActionOfBothModes", R"({"skill2":"E","interact":"E"})", "interact", {}, "interact",
                  "already \"skill2\"'s"},
        ParseCase{"NotAnObject", R"(["reload","F"])", "reload", {"r"}, "", "an object of actions"},
        ParseCase{"NoJson", "{\n  \"reload\": F\n}", "reload", {"r"}, "", "the default keys are used"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeysFile, ANoJsonFaultHasItsLineAndColumn) {
  std::vector<KeyBindingFault> faults;
  (void)KeyBindings::Parse("{\n  \"reload\": F\n}", faults);
  ASSERT_EQ(faults.size(), 1u);
  // The bare F stands on the second line of the text; lines are counted from 1.
  EXPECT_EQ(faults[0].line, 2u);
  // rfind with position 0 can match only at the start, so 0 means the description begins with this
  // text.
  EXPECT_EQ(KeyBindings::Describe("D/keys.json", faults[0]).rfind("D/keys.json:2:", 0), 0u);
}

// Each wrong entry is one fault, and everything else in the file still counts.
TEST(KeysFile, EveryFaultIsNamedAndTheRightEntriesStillCount) {
  std::vector<KeyBindingFault> faults;
  const KeyBindings b = KeyBindings::Parse(R"({"jump":"J","reload":"F","map":"F","interact":7,"pause":"P"})", faults);
  // Faults come in the order of the entries. "map" is blamed and not "reload", since reload named
  // F first.
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_EQ(faults[0].action, "jump");
  EXPECT_EQ(faults[1].action, "map");
  EXPECT_EQ(faults[2].action, "interact");
  EXPECT_EQ(b.KeysOf("reload"), Keys{"f"});
  EXPECT_EQ(b.KeysOf("pause"), Keys{"p"});
  EXPECT_EQ(KeyBindings::Describe("D/keys.json", faults[1]),
            "D/keys.json: \"map\": key \"f\" is already \"reload\"'s; that entry is ignored");
}

// The opposite direction to ParseCase: from a pressed key to the names the game hears, in order.
struct HearCase {
  const char* text;
  const char* key;
  Keys heard;
};

class KeysHeard : public ::testing::TestWithParam<HearCase> {};

// The game keeps listening for the default names, so a moved key has to press the old name: with
// reload on F, pressing F is heard as "r". A key that serves two actions presses both names, as 1
// does with "1" and "skill1".
TEST_P(KeysHeard, AKeyPressesTheNamesOfItsActions) {
  std::vector<KeyBindingFault> faults;
  const KeyBindings b = KeyBindings::Parse(GetParam().text, faults);
  ASSERT_TRUE(faults.empty());
  const auto heard = b.GameKeys(GetParam().key);
  // Copied into a Keys so that it can be compared with the expected list, order included.
  EXPECT_EQ(Keys(heard.begin(), heard.end()), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    Names, KeysHeard,
    ::testing::Values(HearCase{"{}", "up", {"up"}}, HearCase{R"({"moveUp":"I"})", "i", {"w"}}, HearCase{"{}", "1", {"1", "skill1"}},
                      HearCase{"{}", "space", {"space"}}, HearCase{"{}", "escape", {"escape"}},
                      HearCase{R"({"reload":"F"})", "f", {"r"}},
                      HearCase{R"({"reload":"F"})", "r", {}},  // moved away: R falls silent
                      HearCase{R"({"map":"Escape"})", "escape", {"m", "escape"}},  // Esc stays pause
                      HearCase{R"({"pause":"P"})", "escape", {"escape"}},
                      HearCase{R"({"pause":"P"})", "p", {"escape"}}));

class KeysFileInput : public DesktopTest {
 protected:
  // Left at its defaults, as these tests send keys and no pointers.
  ViewGeometry view;
  DesktopInput input;

  void Use(const char* text) {
    std::vector<KeyBindingFault> faults;
    input.SetBindings(KeyBindings::Parse(text, faults));
    // An ASSERT in a helper leaves the helper and not the test, so the test would go on after a
    // failure here.
    ASSERT_TRUE(faults.empty());
  }
  // Pumps after each single event, so a test can look at the state between a press and the next
  // one.
  void Key(const char* sdlName, bool down) {
    ASSERT_TRUE(EventInjector::Key(sdlName, down));
    input.Pump(view);
  }
};

TEST_F(KeysFileInput, AMovedActionFollowsItsNewKey) {
  Use(R"({"reload":"F","pause":"P"})");
  Key("R", true);
  // R lost its action when reload moved to F, so it presses nothing.
  EXPECT_FALSE(Input::GetKey("r"));
  Key("F", true);
  EXPECT_TRUE(Input::TakeKeyPress("r"));
  Key("P", true);
  // The game hears P as "escape", and "back" comes along with it just as with the real Esc key.
  EXPECT_TRUE(Input::TakeKeyPress("escape"));
  EXPECT_TRUE(Input::TakeKeyPress("back"));
  // P has to be up first, so that the Esc press below is a new one and not a second key holding
  // the same name.
  Key("P", false);
  Key("Escape", true);
  EXPECT_TRUE(Input::TakeKeyPress("back")) << "Esc is back whatever the file says";
}

TEST_F(KeysFileInput, TwoKeysOfOneActionHoldItUntilBothAreUp) {
  Use(R"({"moveUp":["W","I"]})");
  Key("W", true);
  Key("I", true);
  Key("I", false);
  EXPECT_TRUE(Input::GetKey("w"));
  Key("W", false);
  EXPECT_FALSE(Input::GetKey("w"));
}

TEST_F(KeysFileInput, NewBindingsLetGoOfHeldKeys) {
  // No file has been used yet, so R still means reload by default.
  Key("R", true);
  ASSERT_TRUE(Input::GetKey("r"));
  Use(R"({"reload":"F"})");
  // R is physically down while its meaning changes. Its later key-up is looked up in the new
  // bindings, where R presses nothing, so "r" would stay held if the change did not release it.
  EXPECT_FALSE(Input::GetKey("r"));
  Key("R", false);
  Key("F", true);
  EXPECT_TRUE(Input::GetKey("r"));
}

TEST_F(KeysFileInput, TheFileInTheDataFolderIsReadAndLeftAlone) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pawstrike_keys_file";
  // Clears what an interrupted run may have left, since the first check needs a folder without a
  // keys file.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  EXPECT_EQ(KeyBindings::Load(dir.string()).KeysOf("reload"), Keys{"r"});
  EXPECT_FALSE(Log::Contains("keys")) << "no file: nothing to say";
  // One right and one wrong entry: reload must move while map keeps its default.
  const std::string text = R"({"reload": "F", "map": "Hyper"})";
  std::ofstream(dir / KeyBindings::kFile) << text;
  const KeyBindings b = KeyBindings::Load(dir.string());
  EXPECT_EQ(b.KeysOf("reload"), Keys{"f"});
  EXPECT_EQ(b.KeysOf("map"), Keys{"m"});
  EXPECT_TRUE(Log::Contains((dir / KeyBindings::kFile).string() + ": \"map\": unknown key name \"Hyper\""));
  std::ifstream in(dir / KeyBindings::kFile);
  // Read back in full to show that loading did not rewrite the file, not even to drop the wrong
  // entry.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
  // Opening for output empties the file first, so the earlier text is gone and the new object is
  // never closed.
  std::ofstream(dir / KeyBindings::kFile) << "{\"reload\": \"F\",\n";
  EXPECT_EQ(KeyBindings::Load(dir.string()).KeysOf("reload"), Keys{"r"}) << "a cut file: all defaults";
  EXPECT_TRUE(Log::Contains((dir / KeyBindings::kFile).string() + ":2:1: "));
  std::filesystem::remove_all(dir);
}

}  // namespace
