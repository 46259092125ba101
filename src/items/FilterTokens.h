#pragma once
// Places of the entries of a loot filter file, so that the catalogue tool can name
// the line and column of a bad entry. The game reads the same file with a JSON
// parser; this only finds where each entry stands.
#include <string>
#include <string_view>
#include <vector>

class FilterTokens {
 public:
  struct Token {
    std::string text;  // the entry as written: 1301, "1301", 13.5, [1] ...
    int line = 0;
    int column = 0;
  };

  // The entries of the first array in a valid JSON text, in order; array is set to
  // the place of its opening bracket.
  static std::vector<Token> Elements(std::string_view text, Token& array);
  // Line and column (1-based, in characters) of a byte offset.
  static Token Place(std::string_view text, size_t offset);
};
