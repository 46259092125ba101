#pragma once
// Reading the fields of item records from text cells and from JSON. A field that
// cannot be read throws ItemDataError, whose message names the field and the fault;
// the caller adds where it came from (file, row, list).
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

class ItemDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A decimal integer as the catalogue tables write it: an optional minus sign, then
// digits, within 32 bits. field names the argument in the message.
int ParseItemInt(std::string_view text, std::string_view field);
// The same test without throwing.
bool IsDecimalInt(std::string_view text);

// A JSON integer within 32 bits.
bool JsonInt32(const nlohmann::ordered_json& value, int& out);
// A required key of a record object: a 32-bit integer, or a string.
int ReadJsonInt(const nlohmann::ordered_json& object, std::string_view key);
std::string ReadJsonString(const nlohmann::ordered_json& object, std::string_view key);
