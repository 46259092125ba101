/*
 * Scans source text for include lines, resolves the quoted ones to a pair of folders, and judges
 * each pair against a rule table while counting it. Run first learns which folders lie below
 * platform/, because they all stand for the one engine layer, then goes through the files, and
 * last searches the counted pairs for cycles between game folders. Problems are gathered in one
 * list and do not stop the run, so one pass shows them together, with cycles at the end.
 * ReadSourceTree supplies the files from disk, and the formatting functions turn the outcome into
 * text.
 */
#include "LayeringCheck.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <iomanip>
#include <regex>
#include <set>
#include <sstream>

namespace layering {
namespace {

// Only the engine layer may see these; the game reaches them through it.
const char* const kPlatformHeaders[] = {"SDL", "box2d", "sqlite3"};

// "core/Save.cpp" gives "core", while "Save.cpp" gives an empty string, which Run treats as having
// no folder.
std::string FirstFolder(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::size_t CountLines(const std::string& text) {
  std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  // A last line without a newline still counts: "a\nb" has one newline but two lines, "a\n" has
  // one line, and empty text has none.
  if (!text.empty() && text.back() != '\n') ++lines;
  return lines;
}

std::string Join(const std::vector<std::string>& parts, const std::string& between) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : between) + part;
  return out;
}

// The shortest way from start back to itself inside one strongly connected set.
std::vector<std::string> CycleThrough(const std::string& start, const std::set<std::string>& members,
                                      const std::map<std::string, std::set<std::string>>& edges) {
  // Holds, for each folder reached, the one it was first reached from. The search is
  // breadth-first, so that first arrival is a shortest one and the first edge back to start closes
  // a shortest cycle.
  std::map<std::string, std::string> cameFrom;
  std::deque<std::string> queue{start};
  while (!queue.empty()) {
    const std::string at = queue.front();
    queue.pop_front();
    // at() throws for a folder without an entry, so edges must have a key for every folder, even
    // one that includes nothing.
    for (const std::string& next : edges.at(at)) {
      if (!members.contains(next)) continue;
      if (next == start) {
        std::vector<std::string> path{start};
        // Walks back from the last folder and inserts each step right behind start, which turns
        // the order forward again. For a -> b -> c -> a the path grows from a to a c, then a b c,
        // and start is appended last.
        for (std::string step = at; step != start; step = cameFrom.at(step)) path.insert(path.begin() + 1, step);
        path.push_back(start);
        return path;
      }
      // emplace does nothing for a folder already reached, so its earlier, shorter way stays and
      // it is queued only once.
      if (cameFrom.emplace(next, at).second) queue.push_back(next);
    }
  }
  // A strongly connected set of two or more leads back to start from any member, so this is
  // reached only if members is not such a set.
  return {};
}

// Tarjan's strongly connected sets of more than one folder: each holds a cycle.
std::vector<std::set<std::string>> CyclicSets(const std::map<std::string, std::set<std::string>>& edges) {
  // index is the order of first visit; low is the smallest index known to be reachable among
  // folders still on the stack.
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  std::vector<std::set<std::string>> sets;
  int next = 0;
  // A std::function, because the lambda calls itself through this name.
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = next++;
    stack.push_back(v);
    onStack.insert(v);
    for (const std::string& w : edges.at(v)) {
      if (!index.contains(w)) {
        visit(w);
        low[v] = std::min(low[v], low[w]);
      } else if (onStack.contains(w)) {
        // Only a folder still on the stack can share a set with v. One already taken off belongs
        // to a finished set, and using its index would merge sets that have no way back.
        low[v] = std::min(low[v], index[w]);
      }
    }
    // A smaller low means v can reach an earlier folder on the stack, so it stays there until that
    // folder closes the set.
    if (low[v] != index[v]) return;
    std::set<std::string> set;
    std::string w;
    do {
      // v is the first visited of its set, so the set is v and everything above it on the stack.
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      set.insert(w);
    } while (w != v);
    // A folder alone is dropped as no cycle; Run adds no edge from a folder to itself.
    if (set.size() > 1) sets.push_back(std::move(set));
  };
  for (const auto& [v, unused] : edges)
    if (!index.contains(v)) visit(v);
  return sets;
}

}  // namespace

LayeringCheck::LayeringCheck(std::vector<FolderRule> table, std::size_t maxLines)
    : table_(std::move(table)), maxLines_(maxLines) {}

const FolderRule* LayeringCheck::RuleFor(const std::string& folder) const {
  // The first match wins if a folder is listed twice. The pointer leads into table_, so it is
  // valid only while this checker lives.
  for (const FolderRule& rule : table_)
    if (rule.folder == folder) return &rule;
  return nullptr;
}

bool LayeringCheck::Allows(const FolderRule& rule, const std::string& to) const {
  if (to == rule.folder) return true;
  return std::any_of(rule.mayInclude.begin(), rule.mayInclude.end(),
                     [&](const std::string& allowed) { return allowed == to || allowed == kEveryFolder; });
}

std::string LayeringCheck::AllowedText(const FolderRule& rule) const {
  if (rule.mayInclude.empty()) return rule.folder + " includes only itself";
  return rule.folder + " may include " + Join(rule.mayInclude, ", ");
}

CheckResult LayeringCheck::Run(const std::vector<SourceFile>& files) const {
  CheckResult result;
  // The prefix depends on the place: file and line for an include, the file alone when line is 0,
  // and nothing for a cycle, whose file is empty.
  auto report = [&](Problem::Kind kind, const std::string& file, int line, const std::string& message) {
    const std::string where = line > 0 ? file + ":" + std::to_string(line) : file;
    result.problems.push_back({kind, file, line, where.empty() ? message : where + ": " + message});
  };

  // An include "engine/X.h" names a folder below platform/: the engine's include root.
  std::set<std::string> platformFolders{kPlatform};
  // A separate pass before any include is judged, since a file may include an engine folder whose
  // own files come later in the list.
  for (const SourceFile& file : files)
    if (FirstFolder(file.path) == kPlatform) {
      // The + 1 skips the slash: "platform/engine/Object.h" is cut to "engine/Object.h" and adds
      // "engine". A file directly in platform/ adds nothing.
      const std::string below = FirstFolder(file.path.substr(std::string(kPlatform).size() + 1));
      if (!below.empty()) platformFolders.insert(below);
    }

  std::set<std::string> unknownFolders;
  // Group 1 is the opening delimiter, group 2 the target. The anchor lets only blanks precede the
  // #, so a line starting with // does not match. Static, so the pattern is compiled once.
  static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]*)[>"])");
  for (const SourceFile& file : files) {
    const std::string from = FirstFolder(file.path);
    const FolderRule* rule = RuleFor(from);
    if (!rule) {
      // Reported for the first file of each unknown folder only. The file is still scanned; with
      // no rule, just the table check further down is skipped.
      if (unknownFolders.insert(from).second)
        report(Problem::Kind::UnknownFolder, file.path, 0,
               from.empty() ? "a source file must sit in a folder of the layering table"
                            : "folder \"" + from + "\" is not in the layering table");
    }
    const std::size_t lines = CountLines(file.text);
    if (lines > maxLines_)
      report(Problem::Kind::TooLong, file.path, 0,
             std::to_string(lines) + " lines, over " + std::to_string(maxLines_) + ": split it along a seam");

    std::istringstream in(file.text);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch match;
      if (!std::regex_search(text, match, includeLine)) continue;
      const std::string target = match[2];
      const std::string written = "#include " + match[1].str() + target + (match[1] == "<" ? ">" : "\"");
      if (match[1] == "<") {
        // Matching by prefix lets "box2d" cover "box2d/box2d.h" and "SDL" cover "SDL.h".
        const bool platformHeader = std::any_of(std::begin(kPlatformHeaders), std::end(kPlatformHeaders),
                                                [&](const char* h) { return target.starts_with(h); });
        if (platformHeader && from != kPlatform)
          report(Problem::Kind::PlatformHeader, file.path, line,
                 written + ": only src/platform may include SDL, Box2D or SQLite");
        // Angle-bracket includes end here, allowed or not, and so enter neither the counts nor the
        // cycle search.
        continue;
      }
      std::string to = FirstFolder(target);
      if (to.empty()) {
        report(Problem::Kind::NoFolder, file.path, line, written + ": name the header with its folder");
        continue;
      }
      const bool isPlatform = platformFolders.contains(to);
      // platform is itself in platformFolders and may have its own rule, so it is exempted from
      // the clash test.
      if (isPlatform && to != kPlatform && RuleFor(to)) {
        report(Problem::Kind::UnknownFolder, file.path, line,
               written + ": \"" + to + "\" is both a game folder and a folder of the engine layer");
        continue;
      }
      if (isPlatform) {
        // "engine/X.h" and "platform/engine/X.h" both become platform, so one table row covers the
        // whole engine layer.
        to = kPlatform;
      } else if (!RuleFor(to)) {
        report(Problem::Kind::UnknownFolder, file.path, line,
               written + ": folder \"" + to + "\" is not in the layering table");
        continue;
      }
      // Counted before the table is asked, so forbidden includes and those from unknown folders
      // also reach the cycle search.
      ++result.includes[{from, to}];
      if (rule && !Allows(*rule, to))
        report(Problem::Kind::ForbiddenInclude, file.path, line, written + ": " + AllowedText(*rule));
    }
  }

  // The cycle check reads the includes as they are, not the table: it holds even while the table is broken.
  std::map<std::string, std::set<std::string>> edges;
  for (const auto& [pair, count] : result.includes) {
    const auto& [from, to] = pair;
    if (from == kPlatform || to == kPlatform) continue;
    // Indexing creates an empty entry where there is none; both searches look folders up with at()
    // and rely on it.
    edges[from];
    edges[to];
    if (from != to) edges[from].insert(to);
  }
  for (const std::set<std::string>& set : CyclicSets(edges)) {
    // The set is sorted, so the cycle starts at its alphabetically first folder and the message
    // stays the same from run to run.
    const std::vector<std::string> cycle = CycleThrough(*set.begin(), set, edges);
    report(Problem::Kind::Cycle, "", 0,
           "cycle between game folders: " + Join(cycle, " -> ") +
               " (all in one cycle: " + Join(std::vector<std::string>(set.begin(), set.end()), ", ") + ")");
  }
  return result;
}

std::string LayeringCheck::FormatIncludes(const IncludeCounts& includes) const {
  std::vector<std::string> folders;
  for (const FolderRule& rule : table_) folders.push_back(rule.folder);
  // Folders missing from the table get rows and columns after those in it, so no counted pair is
  // lost from the grid.
  for (const auto& [pair, count] : includes)
    for (const std::string& folder : {pair.first, pair.second})
      if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);

  std::size_t width = 4;
  for (const std::string& folder : folders) width = std::max(width, folder.size());
  std::ostringstream out;
  out << std::left << std::setw(static_cast<int>(width) + 2) << "from \\ to";
  for (const std::string& folder : folders) out << std::right << std::setw(static_cast<int>(width) + 1) << folder;
  out << '\n';
  for (const std::string& from : folders) {
    out << std::left << std::setw(static_cast<int>(width) + 2) << from;
    for (const std::string& to : folders) {
      const auto found = includes.find({from, to});
      out << std::right << std::setw(static_cast<int>(width) + 1)
          << (found == includes.end() ? std::string(".") : std::to_string(found->second));
    }
    out << '\n';
  }
  return out.str();
}

std::string ProblemLines(const CheckResult& result) {
  std::string out;
  for (const Problem& problem : result.problems) out += problem.message + "\n";
  return out;
}

std::vector<SourceFile> ReadSourceTree(const std::filesystem::path& root) {
  std::vector<SourceFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // generic_string writes '/' on every platform, which FirstFolder depends on.
    files.push_back({entry.path().lexically_relative(root).generic_string(), text.str()});
  }
  // Directory iteration has no specified order; sorting keeps reports repeatable.
  std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return files;
}

}  // namespace layering
