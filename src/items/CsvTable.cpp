/*
 * Reads a table line by line: blank lines are skipped, the first line with content becomes the
 * header, and each later one becomes a row that must match its cell count. Cells are split,
 * trimmed and checked as UTF-8 before they are stored, so the header passes the same check as the
 * rows.
 */
#include "items/CsvTable.h"

#include <fstream>
#include <string_view>

#include "items/CatalogueFault.h"

namespace {

std::string_view Trim(std::string_view s) {
  // \r counts as a blank because the file is opened in binary mode, where lines ending in CRLF
  // keep their \r.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells;
  for (size_t start = 0;;) {
    const size_t comma = line.find(',', start);
    // For the last cell comma is npos and substr clamps the length to the end. "a,,b" gives three
    // cells, the middle one empty, and "a," gives two.
    cells.emplace_back(Trim(line.substr(start, comma - start)));
    if (comma == std::string_view::npos) return cells;
    start = comma + 1;
  }
}

// The byte where text stops being UTF-8, or npos when all of it is.
size_t FirstInvalidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the sequence length; 0 marks a stray continuation byte or an
    // impossible lead such as 0xFF.
    const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return i;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return i;
    // Overlong forms and surrogates are not UTF-8 either.
    const auto next = length > 1 ? static_cast<unsigned char>(text[i + 1]) : 0;
    if ((length == 2 && c < 0xC2) || (length == 3 && c == 0xE0 && next < 0xA0) ||
        (length == 3 && c == 0xED && next >= 0xA0) || (length == 4 && (c > 0xF4 || (c == 0xF0 && next < 0x90) ||
                                                                       (c == 0xF4 && next >= 0x90))))
      return i;
    i += length;
  }
  return std::string_view::npos;
}

// The catalogue is written as JSON, which holds only UTF-8: a cell of another
// encoding (a spreadsheet saved as GBK) is named here, where it can be mended.
void CheckCells(const std::string& file, int line, const std::vector<std::string>& cells) {
  for (size_t c = 0; c < cells.size(); ++c)
    if (const size_t at = FirstInvalidUtf8(cells[c]); at != std::string_view::npos)
      throw CatalogueFault(file, line, static_cast<int>(c + 1),
                           "the cell is not UTF-8 text (byte " + std::to_string(at + 1) +
                               "); save the table as UTF-8");
}

}  // namespace

CsvTable CsvTable::Read(const std::filesystem::path& path) {
  CsvTable table;
  table.file = path.string();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CatalogueFault(table.file, 0, 0, "the table cannot be read");
  std::string line;
  // number also counts skipped lines, so faults name the line an editor shows.
  for (int number = 1; std::getline(in, line); ++number) {
    std::string_view text = line;
    // Left in place, the BOM would become part of the first header cell, which would then fail the
    // comparison with its column name.
    if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a spreadsheet's BOM
    if (Trim(text).empty()) continue;
    std::vector<std::string> cells = SplitCells(text);
    CheckCells(table.file, number, cells);
    // SplitCells returns at least one cell, so an empty header can only mean that none was read
    // yet.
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
