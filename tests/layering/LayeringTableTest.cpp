// The declared table itself: one way down, screens apart, the engine layer under
// everything. Shown by running the checker over trees built from the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayeringCheck.h"
#include "LayeringTable.h"

namespace {

using layering::kLayeringTable;
using layering::LayeringCheck;
using layering::Problem;
using layering::SourceFile;

// Builds tiny source trees in memory, one header for a folder, and runs the real checker over
// them, so the table is judged by the same code that judges src/. Folders lists the table's names,
// HeaderOf spells a folder's header and FileOf writes the include lines. The first test draws
// every permitted edge at once, the next two draw one forbidden edge at a time, and the last
// compares the two lists without the checker.
std::vector<std::string> Folders() {
  std::vector<std::string> folders;
  for (const layering::FolderRule& rule : kLayeringTable) folders.push_back(rule.folder);
  return folders;
}

// The engine layer is included without its platform/ prefix; a game folder repeats its name, so
// "core" gives "core/core.h".
std::string HeaderOf(const std::string& folder) {
  return folder == layering::kPlatform ? "engine/Engine.h" : folder + "/" + folder + ".h";
}

SourceFile FileOf(const std::string& folder, const std::vector<std::string>& includes) {
  SourceFile file{folder == layering::kPlatform ? "platform/engine/Engine.h" : HeaderOf(folder), ""};
  for (const std::string& to : includes) file.text += "#include \"" + HeaderOf(to) + "\"\n";
  return file;
}

TEST(LayeringTableTest, EveryAllowedIncludeAtOnceMakesNoCycle) {
  std::vector<SourceFile> files;
  for (const layering::FolderRule& rule : kLayeringTable) {
    // The wildcard names no real folder, so it is replaced by the whole folder list, the rule's
    // own folder among them.
    const bool every = rule.mayInclude.size() == 1 && rule.mayInclude[0] == layering::kEveryFolder;
    files.push_back(FileOf(rule.folder, every ? Folders() : rule.mayInclude));
  }
  const layering::CheckResult result = LayeringCheck(kLayeringTable, layering::kMaxFileLines).Run(files);
  EXPECT_TRUE(result.problems.empty()) << layering::ProblemLines(result);
  // An empty tree has no problems either; more edges than the table's nine rows shows that the
  // includes were read.
  EXPECT_GT(result.includes.size(), kLayeringTable.size()) << "the tree must hold the table's edges";
}

TEST(LayeringTableTest, NoScreenIncludesAnotherScreen) {
  for (const std::string& from : layering::kScreenFolders)
    for (const std::string& to : layering::kScreenFolders) {
      if (from == to) continue;
      // The target file is in the tree and includes nothing, so the single edge is all there is to
      // report.
      const layering::CheckResult result =
          LayeringCheck(kLayeringTable, layering::kMaxFileLines).Run({FileOf(to, {}), FileOf(from, {to})});
      ASSERT_EQ(result.problems.size(), 1u) << from << " -> " << to << "\n" << layering::ProblemLines(result);
      EXPECT_EQ(result.problems[0].kind, Problem::Kind::ForbiddenInclude) << from << " -> " << to;
    }
}

TEST(LayeringTableTest, EngineLayerIncludesNothingOfTheGame) {
  for (const std::string& to : Folders()) {
    if (to == layering::kPlatform) continue;
    const layering::CheckResult result =
        LayeringCheck(kLayeringTable, layering::kMaxFileLines).Run({FileOf(to, {}), FileOf(layering::kPlatform, {to})});
    ASSERT_EQ(result.problems.size(), 1u) << to << "\n" << layering::ProblemLines(result);
    EXPECT_EQ(result.problems[0].kind, Problem::Kind::ForbiddenInclude) << to;
  }
}

TEST(LayeringTableTest, EveryScreenFolderIsInTheTable) {
  const std::vector<std::string> folders = Folders();
  for (const std::string& screen : layering::kScreenFolders)
    EXPECT_NE(std::find(folders.begin(), folders.end(), screen), folders.end()) << screen;
}

}  // namespace
