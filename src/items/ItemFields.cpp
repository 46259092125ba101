/*
 * Turns text cells and JSON values into 32-bit integers and strings, refusing what does not fit
 * instead of converting it. Two non-throwing tests do the checking, and the throwing readers wrap
 * them to put the field or key into the message.
 */
#include "items/ItemFields.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace {

bool ParseDecimal(std::string_view text, int& out) {
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  if (digits.empty()) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  // The digit check has already refused "", "-", "+5" and "12a", so what can still fail here is
  // the range: "2147483648" gives an error code.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

const nlohmann::ordered_json& RequiredKey(const nlohmann::ordered_json& object, std::string_view key) {
  // Tested before the lookup so that a wrong record shape is not reported as a missing key.
  if (!object.is_object()) throw ItemDataError("a record is not a JSON object");
  const auto it = object.find(key);
  if (it == object.end()) throw ItemDataError("key \"" + std::string(key) + "\" is missing");
  return *it;
}

}  // namespace

int ParseItemInt(std::string_view text, std::string_view field) {
  int value = 0;
  if (!ParseDecimal(text, value))
    throw ItemDataError(std::string(field) + ": \"" + std::string(text) + "\" is not a decimal integer");
  return value;
}

bool IsDecimalInt(std::string_view text) {
  int value = 0;
  return ParseDecimal(text, value);
}

bool JsonInt32(const nlohmann::ordered_json& value, int& out) {
  // The unsigned test comes first because is_number_integer is also true for unsigned values, and
  // one above the int64 range would change its value when read as int64_t. Floating-point numbers
  // such as 3.0 are refused, and out is written only on success.
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() > uint64_t{std::numeric_limits<int>::max()}) return false;
  } else if (value.is_number_integer()) {
    const auto wide = value.get<int64_t>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return false;
  } else {
    return false;
  }
  out = value.get<int>();
  return true;
}

int ReadJsonInt(const nlohmann::ordered_json& object, std::string_view key) {
  int value = 0;
  if (!JsonInt32(RequiredKey(object, key), value))
    throw ItemDataError("key \"" + std::string(key) + "\" is not a 32-bit integer");
  return value;
}

std::string ReadJsonString(const nlohmann::ordered_json& object, std::string_view key) {
  const auto& value = RequiredKey(object, key);
  if (!value.is_string()) throw ItemDataError("key \"" + std::string(key) + "\" is not a string");
  return value.get<std::string>();
}
