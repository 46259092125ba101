#pragma once
// Reads the include lines of a source tree (as text, nothing is compiled) and
// reports every include against a table of which folder may include which, any
// cycle between game folders, any platform header outside the engine layer and
// any file too long to read whole. The tree is given in memory so that a small
// fixture can show each fault being caught.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace layering {

// The engine layer's folder; every folder below it counts as this one.
inline constexpr const char* kPlatform = "platform";
// In a rule's mayInclude: the folder may include every folder of the table.
inline constexpr const char* kEveryFolder = "*";

struct FolderRule {
  std::string folder;
  std::vector<std::string> mayInclude;  // a folder may always include itself
};

struct SourceFile {
  std::string path;  // relative to src/, with '/' between folders
  std::string text;
};

struct Problem {
  enum class Kind { ForbiddenInclude, PlatformHeader, UnknownFolder, NoFolder, Cycle, TooLong };
  Kind kind;
  std::string file;  // empty for a cycle
  int line = 0;      // 0 where the problem is the whole file
  std::string message;
};

// (including folder, included folder) -> how many include lines.
using IncludeCounts = std::map<std::pair<std::string, std::string>, int>;

struct CheckResult {
  std::vector<Problem> problems;
  IncludeCounts includes;
};

class LayeringCheck {
 public:
  LayeringCheck(std::vector<FolderRule> table, std::size_t maxLines);

  CheckResult Run(const std::vector<SourceFile>& files) const;
  // The include counts as a grid, rows including and columns included, in table order.
  std::string FormatIncludes(const IncludeCounts& includes) const;

 private:
  const FolderRule* RuleFor(const std::string& folder) const;
  bool Allows(const FolderRule& rule, const std::string& to) const;
  std::string AllowedText(const FolderRule& rule) const;

  std::vector<FolderRule> table_;
  std::size_t maxLines_;
};

// The problems' messages, one a line.
std::string ProblemLines(const CheckResult& result);

// Every .h and .cpp below root, paths relative to it, in a stable order.
std::vector<SourceFile> ReadSourceTree(const std::filesystem::path& root);

}  // namespace layering
