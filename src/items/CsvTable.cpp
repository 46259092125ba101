#include "items/CsvTable.h"

#include <fstream>
#include <string_view>

#include "items/CatalogueFault.h"

namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells;
  for (size_t start = 0;;) {
    const size_t comma = line.find(',', start);
    cells.emplace_back(Trim(line.substr(start, comma - start)));
    if (comma == std::string_view::npos) return cells;
    start = comma + 1;
  }
}

}  // namespace

CsvTable CsvTable::Read(const std::filesystem::path& path) {
  CsvTable table;
  table.file = path.string();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CatalogueFault(table.file, 0, 0, "the table cannot be read");
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::string_view text = line;
    if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a spreadsheet's BOM
    if (Trim(text).empty()) continue;
    std::vector<std::string> cells = SplitCells(text);
    if (table.header.empty()) {
      table.header = std::move(cells);
      table.headerLine = number;
      continue;
    }
    if (cells.size() != table.header.size())
      throw CatalogueFault(table.file, number, 0,
                           "the row has " + std::to_string(cells.size()) + " cells, the header " +
                               std::to_string(table.header.size()));
    table.rows.push_back({number, std::move(cells)});
  }
  if (table.header.empty()) throw CatalogueFault(table.file, 0, 0, "the table has no header row");
  return table;
}
