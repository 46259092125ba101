#pragma once
// A fault in the catalogue's source tables, located for the designer who has to
// mend it: file, row and column (1-based; 0 where the fault has no such place).
#include <stdexcept>
#include <string>
#include <utility>

class CatalogueFault : public std::runtime_error {
 public:
  CatalogueFault(std::string file, int row, int column, const std::string& message)
      : std::runtime_error(Locate(file, row, column) + message), file(std::move(file)), row(row), column(column) {}

  std::string file;
  int row;
  int column;

 private:
  static std::string Locate(const std::string& file, int row, int column) {
    std::string where = file;
    if (row > 0) where += ":" + std::to_string(row);
    if (column > 0) where += ":" + std::to_string(column);
    return where + ": ";
  }
};
