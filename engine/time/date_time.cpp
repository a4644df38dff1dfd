/*
 * Converts between calendar fields and a signed count of seconds, with day numbers as the step
 * between them. Arithmetic is done on the count and turned back into fields, so month lengths and
 * leap years are handled only in the day conversions. Text is checked for shape first, then
 * digits, then as a real date.
 */
#include "engine/time/date_time.h"

#include <cstdio>

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01. Years are shifted to start in March so the leap day ends the year,
// and counted in 400-year eras of 146097 days.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // January and February count as months 10 and 11 of the year before, which puts the leap day
  // last.
  if (m <= 2) --y;
  // Integer division truncates toward zero, so negative years are shifted to round down. January
  // of year 0 becomes y = -1, giving era -1 and yearOfEra 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;                           // [0, 399]
  // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
  // for May.
  const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  // Takes out the leap days before dividing by 365. On the era's last day, 146096, this leaves
  // 145999 and year 399; a plain division would give 400.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula: day 30 gives 0, which is 31 March, and day 31 gives 1, which is 1
  // April.
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

constexpr DateTime kFirst{0, 1, 1, 0, 0, 0, 0};
constexpr DateTime kLast{9999, 12, 31, 23, 59, 59, 0};

// Does no bounds check, so the caller must ensure that at + digits lies within the text. On
// failure, out may hold a partial number.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& out) {
  out = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool DateTime::IsValid() const {
  return year >= 0 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 &&
         millisecond >= 0 && millisecond <= 999;
}

std::int64_t DateTime::ToSecondsSinceEpoch() const {
  return DaysFromCivil(year, month, day) * kSecondsPerDay + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 +
         second;
}

DateTime DateTime::FromSecondsSinceEpoch(std::int64_t seconds) {
  static const std::int64_t first = kFirst.ToSecondsSinceEpoch();
  static const std::int64_t last = kLast.ToSecondsSinceEpoch();
  // Held in range before the split, which also keeps the year within an int.
  if (seconds < first) seconds = first;
  if (seconds > last) seconds = last;
  std::int64_t days = seconds / kSecondsPerDay;
  std::int64_t rest = seconds % kSecondsPerDay;
  // Division truncates toward zero, so times before 1970 borrow a day: -1 becomes day -1 with
  // 86399 seconds, or 1969-12-31T23:59:59.
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  DateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  t.millisecond = 0;
  return t;
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
  if (!IsValid()) return *this;
  static const std::int64_t first = kFirst.ToSecondsSinceEpoch();
  static const std::int64_t last = kLast.ToSecondsSinceEpoch();
  const std::int64_t now = ToSecondsSinceEpoch();
  // Clamp before adding so the sum cannot overflow.
  std::int64_t target;
  // A valid now lies between first and last, so neither difference can overflow, whatever seconds
  // holds.
  if (seconds > last - now) {
    target = last;
  } else if (seconds < first - now) {
    target = first;
  } else {
    target = now + seconds;
  }
  DateTime t = FromSecondsSinceEpoch(target);
  t.millisecond = millisecond;
  return t;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // 0123456789012345678
  // YYYY-MM-DDTHH:MM:SS
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  DateTime t;
  t.millisecond = 0;
  if (!ReadNumber(text, 0, 4, t.year) || !ReadNumber(text, 5, 2, t.month) || !ReadNumber(text, 8, 2, t.day) ||
      !ReadNumber(text, 11, 2, t.hour) || !ReadNumber(text, 14, 2, t.minute) || !ReadNumber(text, 17, 2, t.second)) {
    return std::nullopt;
  }
  if (!t.IsValid()) return std::nullopt;
  return t;
}

std::string DateTime::ToString() const {
  // Six ints of up to 11 characters, five separators and the terminator need 72 bytes, so invalid
  // values fit too.
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
  return buffer;
}

Weekday DateTime::DayOfWeek() const {
  // 1970-01-01 was a Thursday.
  const std::int64_t days = DaysFromCivil(year, month, day);
  // The remainder can be negative, so 7 is added before the Thursday offset of 4. Day -1 gives 10
  // % 7 = 3, Wednesday.
  const std::int64_t w = ((days % 7) + 7 + 4) % 7;
  return static_cast<Weekday>(w);
}
