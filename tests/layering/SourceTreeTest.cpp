// The real src/ against the layering table. Prints the folder-to-folder include
// counts, so that a change to the layers can show them before and after.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "LayeringCheck.h"
#include "LayeringTable.h"

namespace {

TEST(SourceTreeTest, KeepsTheLayers) {
  const std::vector<layering::SourceFile> files = layering::ReadSourceTree(PAWSTRIKE_SOURCE_SRC);
  // A wrong path must not pass as an empty, clean tree.
  const auto in = [&](const std::string& folder) {
    return std::any_of(files.begin(), files.end(), [&](const auto& f) { return f.path.starts_with(folder + "/"); });
  };
  ASSERT_TRUE(in("platform") && in("core") && in("items")) << PAWSTRIKE_SOURCE_SRC << " holds " << files.size();

  const layering::LayeringCheck check(layering::kLayeringTable, layering::kMaxFileLines);
  const layering::CheckResult result = check.Run(files);
  std::cout << "includes by folder (" << files.size() << " files):\n" << check.FormatIncludes(result.includes);
  for (const layering::Problem& problem : result.problems) ADD_FAILURE() << problem.message;
  std::cout << result.problems.size() << " problems\n";
}

}  // namespace
