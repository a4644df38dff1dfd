#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A local wall-clock date and time on the proleptic Gregorian calendar: no time zones, no
// daylight saving, no leap seconds. Valid years are 0 to 9999, the ones "YYYY" can write.
struct DateTime {
  int year = 1970;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  bool IsValid() const;

  // Moves by whole seconds, keeping the millisecond. A result beyond the valid years is held
  // at the first or last second of them; an invalid value is returned unchanged.
  [[nodiscard]] DateTime AddSeconds(std::int64_t seconds) const;

  // Seconds since 1970-01-01T00:00:00 of the same wall clock, milliseconds dropped.
  // Meaningful only for valid values.
  std::int64_t ToSecondsSinceEpoch() const;
  // The inverse; held to the valid years like AddSeconds.
  static DateTime FromSecondsSinceEpoch(std::int64_t seconds);

  // Exactly "YYYY-MM-DDTHH:MM:SS"; nullopt for any other shape or an impossible date or time.
  static std::optional<DateTime> Parse(std::string_view text);
  // "YYYY-MM-DDTHH:MM:SS"; the millisecond is not written.
  std::string ToString() const;

  Weekday DayOfWeek() const;

  // Field by field, which is chronological for valid values.
  auto operator<=>(const DateTime&) const = default;
};
