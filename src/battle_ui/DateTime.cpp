/*
 * Converts between text and a checked date with time of day. Parse lets Numbers split the text
 * into digit groups, gives them meaning by position alone, year first, and then checks the ranges.
 * Text that fails any step gives an empty result, not a partly filled date.
 */
#include "battle_ui/DateTime.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// The runs of digits in text; none when any other character than a separator
// shows up, or a run is too long to be a date part.
std::optional<std::vector<int>> Numbers(std::string_view text) {
  std::vector<int> numbers;
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isdigit(c)) {
      size_t end = i;
      int value = 0;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
        // A fifth digit in one run fails the whole text, so "20240506" is refused and value stays
        // at 9999 or less.
        if (end - i >= 4) return std::nullopt;
        value = value * 10 + (text[end] - '0');
        ++end;
      }
      numbers.push_back(value);
      i = end;
    } else if (c == ' ' || c == '-' || c == '/' || c == '.' || c == ':' || c == 'T' || c == '\t') {
      ++i;
    } else {
      return std::nullopt;
    }
  }
  return numbers;
}

}  // namespace

DateTime DateTime::Now() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::optional<std::vector<int>> n = Numbers(text);
  // Three numbers are a date, five add hour and minute, six the second; an hour alone is refused.
  if (!n || (n->size() != 3 && n->size() != 5 && n->size() != 6)) return std::nullopt;
  const std::vector<int>& v = *n;
  DateTime d{v[0], v[1], v[2], 0, 0, 0};
  if (v.size() >= 5) {
    d.hour = v[3];
    d.minute = v[4];
  }
  if (v.size() == 6) d.second = v[5];
  // The month is checked before DaysIn uses it as an index. 2023-02-29 fails here, 2024-02-29
  // passes.
  if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysIn(d.year, d.month)) return std::nullopt;
  if (d.hour > 23 || d.minute > 59 || d.second > 59) return std::nullopt;
  return d;
}

std::string DateTime::ToString() const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return buffer;
}
