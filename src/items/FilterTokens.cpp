/*
 * Finds the place and raw text of each entry in the first array of a JSON text, without converting
 * the values. Elements moves through the text with the Skip helpers, which take and return byte
 * offsets. Place then turns such an offset into a line and column by counting from the start of
 * the text.
 */
#include "items/FilterTokens.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The offset just past the string that starts at text[at] == '"'.
size_t SkipString(std::string_view text, size_t at) {
  for (size_t i = at + 1; i < text.size(); ++i) {
    // Steps over the escaped character, so an escaped quote does not end the string.
    if (text[i] == '\\') ++i;
    else if (text[i] == '"') return i + 1;
  }
  return text.size();
}

// The offset just past the value that starts at text[at].
size_t SkipValue(std::string_view text, size_t at) {
  if (text[at] == '"') return SkipString(text, at);
  int depth = 0;
  size_t i = at;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      i = SkipString(text, i);
      continue;
    }
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') {
      // A closer at depth 0 belongs to the enclosing array: in [7] the value 7 ends at offset 2.
      if (depth == 0) return i;
      if (--depth == 0) return i + 1;
    }
    if (depth == 0 && (c == ',' || IsBlank(c))) return i;
    ++i;
  }
  return i;
}

size_t SkipBlanks(std::string_view text, size_t i) {
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

}  // namespace

FilterTokens::Token FilterTokens::Place(std::string_view text, size_t offset) {
  Token place;
  place.line = 1;
  place.column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++place.line;
      place.column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++place.column;  // continuation bytes of a UTF-8 character do not count
    }
  }
  return place;
}

std::vector<FilterTokens::Token> FilterTokens::Elements(std::string_view text, Token& array) {
  size_t i = 0;
  while (i < text.size() && text[i] != '[') i = text[i] == '"' ? SkipString(text, i) : i + 1;
  array = Place(text, i);
  std::vector<Token> elements;
  // i + 1 steps over the opening bracket at first, and over the comma on later rounds.
  for (i = SkipBlanks(text, i + 1); i < text.size() && text[i] != ']'; i = SkipBlanks(text, i + 1)) {
    const size_t end = SkipValue(text, i);
    Token token = Place(text, i);
    token.text = std::string(text.substr(i, end - i));
    elements.push_back(std::move(token));
    i = SkipBlanks(text, end);
    if (i >= text.size() || text[i] != ',') break;
  }
  return elements;
}
