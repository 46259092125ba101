// The checker on small trees held in memory: each kind of fault is caught and
// named by file and line, and a tree that keeps the layers passes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "LayeringCheck.h"
#include "LayeringTable.h"

namespace {

using layering::CheckResult;
using layering::LayeringCheck;
using layering::Problem;
using layering::SourceFile;
using Kind = Problem::Kind;

// The engine layer and one game folder on top of it that break nothing.
std::vector<SourceFile> CleanTree() {
  // The fault cases add to this tree and expect exactly one problem, so anything wrong here would
  // fail them all. Its includes also enter the counts that IncludesAreCountedPerFolderPair
  // expects.
  return {
      {"platform/engine/Object.h", "#pragma once\n#include <memory>\n"},
      {"platform/render/Renderer.cpp",
       "#include <SDL.h>\n#include \"engine/Object.h\"\n#include \"render/Renderer.h\"\n"},
      {"items/Item.h", "#pragma once\n#include \"engine/Object.h\"\n"},
      {"core/GameState.h", "#pragma once\n#include \"items/Item.h\"\n#include \"engine/Object.h\"\n"},
  };
}

// Each line ends in a newline, so the checker counts exactly count lines: Lines(2) is "int
// x0;\nint x1;\n".
std::string Lines(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += "int x" + std::to_string(i) + ";\n";
  return text;
}

// Uses the project's own table and line limit, so a change to either can change what these cases
// expect. The extra files come after the clean tree, and their problems are reported in that
// order.
CheckResult RunWithTable(std::vector<SourceFile> extra) {
  std::vector<SourceFile> files = CleanTree();
  files.insert(files.end(), extra.begin(), extra.end());
  return LayeringCheck(layering::kLayeringTable, layering::kMaxFileLines).Run(files);
}

// Guards the base the other cases build on: if this fails, look here before reading failures of
// the fault cases.
TEST(LayeringCheckTest, CleanTreePasses) {
  const CheckResult result = RunWithTable({});
  EXPECT_TRUE(result.problems.empty()) << layering::ProblemLines(result);
}

// One fault to provoke and the single problem it must give. extra holds the file at fault and, in
// some cases, the header it includes.
struct FaultCase {
  const char* name;
  Kind kind;
  const char* file;
  int line;                 // 0: the fault is the whole file
  const char* messagePart;  // what a reader needs to see to mend it
  std::vector<SourceFile> extra;
};

// googletest finds this overload by the argument's type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// Runs once per entry of kFaults, each on a fresh tree, so the cases cannot affect one another.
class LayeringFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(LayeringFaultTest, FaultIsNamedByFileAndLine) {
  const FaultCase& c = GetParam();
  const CheckResult result = RunWithTable(c.extra);
  // Exactly one, so a fault must not set off a second report. The file in the unknown folder
  // market also includes core/GameState.h, for instance, and only the folder is reported. ASSERT,
  // because front() needs an element.
  ASSERT_EQ(result.problems.size(), 1u) << layering::ProblemLines(result);
  const Problem& p = result.problems.front();
  EXPECT_EQ(p.kind, c.kind);
  EXPECT_EQ(p.file, c.file);
  EXPECT_EQ(p.line, c.line);
  EXPECT_NE(p.message.find(c.messagePart), std::string::npos) << p.message;
  // A whole-file problem has no ":0" behind its name, so the message starts "combat/Big.cpp: "
  // there but "core/Input.cpp:2: " for an include.
  const std::string where = c.line > 0 ? std::string(c.file) + ":" + std::to_string(c.line) : c.file;
  // rfind with position 0 can match only at the start, so this tests that the message begins with
  // the place.
  EXPECT_EQ(p.message.rfind(where + ": ", 0), 0u) << p.message;
}

// clang-format off
const FaultCase kFaults[] = {
    {"CoreIncludesCombat", Kind::ForbiddenInclude, "core/Save.cpp", 3,
     "#include \"combat/Level.h\": core may include items, platform",
     {{"combat/Level.h", "#include \"items/Item.h\"\n"},
      {"core/Save.cpp", "#include \"core/GameState.h\"\n\n#include \"combat/Level.h\"\n"}}},
    {"ItemsIncludesCombat", Kind::ForbiddenInclude, "items/Loot.cpp", 1, "items may include platform",
     {{"combat/Level.h", ""}, {"items/Loot.cpp", "#include \"combat/Level.h\"\n"}}},
    {"PlatformIncludesTheGame", Kind::ForbiddenInclude, "platform/ui/Panel.cpp", 2, "platform includes only itself",
     {{"platform/ui/Panel.cpp", "#include \"ui/Panel.h\"\n#include \"items/Item.h\"\n"}}},
    {"ScreenIncludesScreen", Kind::ForbiddenInclude, "battle_ui/Hud.cpp", 1, "#include \"inventory/BackPack.h\"",
     {{"inventory/BackPack.h", "#include \"core/GameState.h\"\n"},
      {"battle_ui/Hud.cpp", "#include \"inventory/BackPack.h\"\n"}}},
    {"IndentedIncludeIsStillRead", Kind::ForbiddenInclude, "core/Odd.cpp", 2, "#include \"menus/Menu.h\"",
     {{"core/Odd.cpp", "#ifdef X\n  #  include \"menus/Menu.h\"\n#endif\n"}, {"menus/Menu.h", ""}}},
    {"SdlInTheGame", Kind::PlatformHeader, "core/Input.cpp", 2, "#include <SDL.h>: only src/platform",
     {{"core/Input.cpp", "#include <string>\n#include <SDL.h>\n"}}},
    {"Box2dInTheGame", Kind::PlatformHeader, "combat/Body.h", 1, "<box2d/box2d.h>",
     {{"combat/Body.h", "#include <box2d/box2d.h>\n"}}},
    {"SqliteInTheGame", Kind::PlatformHeader, "items/Store.cpp", 1, "<sqlite3.h>",
     {{"items/Store.cpp", "#include <sqlite3.h>\n"}}},
    {"FileInAnUnknownFolder", Kind::UnknownFolder, "market/Shop.cpp", 0,
     "folder \"market\" is not in the layering table",
     {{"market/Shop.cpp", "#include \"core/GameState.h\"\n"}}},
    {"FileOutsideAnyFolder", Kind::UnknownFolder, "Main.cpp", 0, "must sit in a folder",
     {{"Main.cpp", "int main() {}\n"}}},
    {"IncludeOfAnUnknownFolder", Kind::UnknownFolder, "core/Shop.cpp", 2,
     "folder \"market\" is not in the layering table",
     {{"core/Shop.cpp", "#include \"items/Item.h\"\n#include \"market/Shop.h\"\n"}}},
    {"IncludeWithoutFolder", Kind::NoFolder, "core/Save.cpp", 1, "name the header with its folder",
     {{"core/Save.cpp", "#include \"GameState.h\"\n"}}},
    {"FileOverTheLimit", Kind::TooLong, "combat/Big.cpp", 0, "601 lines, over 600",
     {{"combat/Big.cpp", Lines(601)}}},
    {"LastLineWithoutNewlineCounts", Kind::TooLong, "combat/Big.cpp", 0, "601 lines",
     {{"combat/Big.cpp", Lines(600) + "int last;"}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Faults, LayeringFaultTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// What the check must let through: the edges of the table, the engine's own
// headers, commented-out lines and a file exactly at the limit.
TEST(LayeringCheckTest, AllowedShapesPass) {
  // Included headers such as battle_ui/Hud.h need not be in the tree, since only the folder in the
  // name is judged. "render/Renderer.h" counts as the engine layer because the clean tree has a
  // file below platform/render/, and "platform/engine/X.h" because it names platform itself. The
  // 600 lines sit exactly on the limit, one below the failing 601.
  const CheckResult result = RunWithTable({
      {"combat/Level.h", "#include \"core/GameState.h\"\n#include \"items/Item.h\"\n"},
      {"battle_ui/Hud.cpp", "#include \"combat/Level.h\"\n#include \"render/Renderer.h\"\n"},
      {"game/MainScene.cpp",
       "#include \"battle_ui/Hud.h\"\n#include \"menus/Menu.h\"\n#include \"platform/engine/X.h\"\n"},
      {"menus/Menu.h", "// #include \"battle_ui/Hud.h\" was here\n#include \"core/GameState.h\"\n"},
      {"items/Table.cpp", Lines(600)},
      {"platform/prefs/Store.cpp", "#include <sqlite3.h>\n#include <box2d/box2d.h>\n"},
  });
  EXPECT_TRUE(result.problems.empty()) << layering::ProblemLines(result);
}

TEST(LayeringCheckTest, CycleIsFoundFromTheIncludesAndPrinted) {
  // A table that allows everything: the cycle is found from the includes alone.
  const LayeringCheck open({{"a", {"*"}}, {"b", {"*"}}, {"c", {"*"}}, {"d", {"*"}}, {"platform", {}}}, 600);
  // d is included by a and c but includes only the engine layer, so no way leads back from it and
  // it must stay out of the cycle. The empty platform/engine/E.h is needed: without it "engine"
  // would be reported as an unknown folder.
  const CheckResult result = open.Run({
      {"a/A.h", "#include \"b/B.h\"\n#include \"d/D.h\"\n"},
      {"b/B.h", "#include \"c/C.h\"\n"},
      {"c/C.h", "#include \"a/A.h\"\n#include \"d/D.h\"\n"},
      {"d/D.h", "#include \"engine/E.h\"\n"},
      {"platform/engine/E.h", ""},
  });
  ASSERT_EQ(result.problems.size(), 1u) << layering::ProblemLines(result);
  EXPECT_EQ(result.problems[0].kind, Kind::Cycle);
  // The search starts at a, the first in sorted order. It skips d as no member, goes on to b and
  // then c, and c's include of a closes the way.
  EXPECT_EQ(result.problems[0].message, "cycle between game folders: a -> b -> c -> a (all in one cycle: a, b, c)");
}

TEST(LayeringCheckTest, CycleBetweenScreensAndCoreIsReportedBesideTheForbiddenInclude) {
  const CheckResult result = RunWithTable({
      {"menus/Menu.h", "#include \"core/GameState.h\"\n"},
      {"core/Nav.cpp", "#include \"menus/Menu.h\"\n"},
  });
  // The order is fixed: table problems are found while files are read, the cycle only after the
  // last file. That is why the indices 0 and 1 can be relied on.
  ASSERT_EQ(result.problems.size(), 2u) << layering::ProblemLines(result);
  EXPECT_EQ(result.problems[0].kind, Kind::ForbiddenInclude);
  EXPECT_EQ(result.problems[1].message,
            "cycle between game folders: core -> menus -> core (all in one cycle: core, menus)");
}

TEST(LayeringCheckTest, GameFolderNamedLikeAnEngineFolderIsAmbiguous) {
  // "ui/Canvas.h" would resolve to whichever include root the compiler tries first.
  const LayeringCheck check({{"ui", {"platform"}}, {"platform", {}}}, 600);
  // The file platform/ui/Canvas.h makes "ui" an engine folder, while the table also lists it as a
  // game folder. The rule lets ui include platform, yet the include is reported, because the clash
  // is tested before the rule.
  const CheckResult result = check.Run({
      {"platform/ui/Canvas.h", ""},
      {"ui/Panel.cpp", "#include \"ui/Canvas.h\"\n"},
  });
  ASSERT_EQ(result.problems.size(), 1u) << layering::ProblemLines(result);
  EXPECT_EQ(result.problems[0].kind, Kind::UnknownFolder);
  EXPECT_EQ(result.problems[0].message,
            "ui/Panel.cpp:1: #include \"ui/Canvas.h\": \"ui\" is both a game folder and a folder of the engine layer");
}

TEST(LayeringCheckTest, IncludesAreCountedPerFolderPair) {
  const CheckResult result = RunWithTable({
      {"combat/Level.h", "#include \"core/GameState.h\"\n#include \"core/Save.h\"\n#include \"engine/Object.h\"\n"},
  });
  const layering::IncludeCounts expected = {
      {{"combat", "core"}, 2},   {{"combat", "platform"}, 1}, {{"core", "items"}, 1},
      {{"core", "platform"}, 1}, {{"items", "platform"}, 1},  {{"platform", "platform"}, 2},
  };
  EXPECT_EQ(result.includes, expected);
}

TEST(LayeringCheckTest, IncludeGridHasARowPerIncludingFolderInTableOrder) {
  const LayeringCheck check({{"core", {"platform"}}, {"platform", {}}}, 600);
  // tools is not in the table, so it comes after core and platform, both as a row and as a column.
  const std::string grid = check.FormatIncludes({{{"core", "platform"}, 3}, {{"tools", "core"}, 1}});
  // The longest name, platform, has 8 letters, so the first column is 10 wide and the others 9. A
  // dot stands for a pair with no includes; the 3 is in row core, column platform, since rows are
  // the including side.
  EXPECT_EQ(grid,
            "from \\ to      core platform    tools\n"
            "core              .        3        .\n"
            "platform          .        .        .\n"
            "tools             1        .        .\n");
}

}  // namespace
