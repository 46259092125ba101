#pragma once
// A local calendar date and time of day, as the call-mech offer remembers the
// last time it was made. Reading is lenient: any separators between the six
// numbers ("2023 - 04 - 01 10:00:00", "2024/5/6 7:08:09", "2024-05-06"), the
// time of day optional. Writing gives "yyyy-MM-dd HH:mm:ss", which reads back.
#include <optional>
#include <string>
#include <string_view>

struct DateTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;

  // The earliest date there is, kept when a stored one cannot be read.
  static DateTime MinValue() { return {}; }
  // The wall clock, local time.
  static DateTime Now();
  // None when the text holds no valid date.
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToString() const;

  bool operator==(const DateTime&) const = default;
};
