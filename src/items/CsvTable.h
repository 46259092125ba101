#pragma once
// One catalogue table: comma-separated cells, a header row first, one item per row.
// Cells are trimmed of surrounding blanks; empty lines are skipped. Names never
// hold commas, so there is no quoting.
#include <filesystem>
#include <string>
#include <vector>

class CsvTable {
 public:
  struct Row {
    int line = 0;  // 1-based line in the file
    std::vector<std::string> cells;
  };

  // Throws CatalogueFault when the file cannot be read, has no header, or a row has
  // another number of cells than the header.
  static CsvTable Read(const std::filesystem::path& path);

  std::string file;
  int headerLine = 0;
  std::vector<std::string> header;
  std::vector<Row> rows;
};
