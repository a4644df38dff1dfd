/*
 * Checks DateTime's conversions between text, calendar fields and seconds since 1970-01-01, along
 * with its validity test, weekday and ordering. Many tests run a table in which At parses a start
 * text, one operation follows and the result is compared as text, as a number or as a weekday, so
 * those tables also lean on Parse and ToString. The calendar walk instead builds values from
 * fields and compares them with counters it steps itself, which can expose an error that a text
 * round trip would hide.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

DateTime At(std::string_view text) {
  std::optional<DateTime> t = DateTime::Parse(text);
  // EXPECT is used because gtest's ASSERT macros need a function returning void. A text that fails
  // to parse marks the test as failed, and the caller goes on with a default DateTime.
  EXPECT_TRUE(t.has_value()) << text;
  return t.value_or(DateTime{});
}

TEST(DateTime, AddSecondsCrossesDayMonthYearAndLeapBoundaries) {
  struct Case {
    const char* start;
    std::int64_t seconds;
    const char* expected;
  };
  // 2100 divides by 100 but not by 400, so its February has 28 days, while 2000 keeps the 29th.
  // The row of 13 h 39 min 29 s adds 49169 s to 10:20:30 and stops one second short of midnight.
  // The LLONG_MAX row needs a range check before the addition: 2026 already lies after 1970, so
  // the plain sum would overflow 64 bits.
  const Case cases[] = {
      {"2024-02-28T23:59:59", 1, "2024-02-29T00:00:00"},
      {"2024-02-29T23:59:59", 1, "2024-03-01T00:00:00"},
      {"2023-02-28T23:59:59", 1, "2023-03-01T00:00:00"},
      {"2100-02-28T23:59:59", 1, "2100-03-01T00:00:00"},
      {"2000-02-28T23:59:59", 1, "2000-02-29T00:00:00"},
      {"2026-04-30T23:59:59", 1, "2026-05-01T00:00:00"},
      {"2025-12-31T23:59:59", 1, "2026-01-01T00:00:00"},
      {"2026-01-31T12:00:00", 86400, "2026-02-01T12:00:00"},
      {"2024-03-01T00:00:00", -1, "2024-02-29T23:59:59"},
      {"2026-01-01T00:00:00", -1, "2025-12-31T23:59:59"},
      {"1970-01-01T00:00:00", -1, "1969-12-31T23:59:59"},
      {"2024-01-01T00:00:00", 366LL * 86400, "2025-01-01T00:00:00"},
      {"2025-01-01T00:00:00", 365LL * 86400, "2026-01-01T00:00:00"},
      {"2026-06-15T10:20:30", 0, "2026-06-15T10:20:30"},
      {"2026-06-15T10:20:30", 3600 * 13 + 60 * 39 + 29, "2026-06-15T23:59:59"},
      // Held at the ends of the four-digit years.
      {"9999-12-31T23:59:59", 1, "9999-12-31T23:59:59"},
      {"0000-01-01T00:00:00", -1, "0000-01-01T00:00:00"},
      {"2026-01-01T00:00:00", LLONG_MAX, "9999-12-31T23:59:59"},
      {"2026-01-01T00:00:00", LLONG_MIN, "0000-01-01T00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.seconds);
    EXPECT_EQ(At(c.start).AddSeconds(c.seconds).ToString(), c.expected);
  }
}

TEST(DateTime, AddSecondsKeepsTheMillisecond) {
  DateTime t = At("2024-02-29T23:59:59");
  t.millisecond = 250;
  const DateTime later = t.AddSeconds(1);
  // The whole value is compared because ToString leaves out the millisecond. The extra parentheses
  // keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(later, (DateTime{2024, 3, 1, 0, 0, 0, 250}));
}

TEST(DateTime, AddSecondsLeavesInvalidValuesAlone) {
  // Filling the fields directly runs no check, so a 30 February can exist as a value. AddSeconds
  // must hand it back unchanged rather than roll it over into March.
  const DateTime bad{2026, 2, 30, 0, 0, 0, 0};
  EXPECT_EQ(bad.AddSeconds(86400), bad);
}

TEST(DateTime, EpochSecondsOfKnownDates) {
  struct Case {
    const char* text;
    std::int64_t seconds;
  };
  // 86401 is one day plus one second, and 2147483648 is one more than a signed 32-bit integer
  // holds. Rows before 1970 have negative counts. Each row is checked in both directions.
  const Case cases[] = {
      {"1970-01-01T00:00:00", 0},
      {"1970-01-02T00:00:01", 86401},
      {"1969-12-31T23:59:59", -1},
      {"2000-01-01T00:00:00", 946684800},
      {"2026-01-01T12:00:00", 1767268800},
      {"2038-01-19T03:14:08", 2147483648LL},
      {"0000-01-01T00:00:00", -62167219200LL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(At(c.text).ToSecondsSinceEpoch(), c.seconds);
    EXPECT_EQ(DateTime::FromSecondsSinceEpoch(c.seconds).ToString(), c.text);
  }
}

TEST(DateTime, DayArithmeticMatchesACalendarWalk) {
  // Steps day by day with the plain month-length rules and checks every conversion on the way.
  int year = 1599, month = 1, day = 1;
  // The walk covers both kinds of century year: 1600, 2000 and 2400 are leap years, 1700 and 2100
  // are not. Only these starting values come from the code under test, so a constant offset would
  // pass here; the tables of known dates pin that down.
  std::int64_t seconds = At("1599-01-01T00:00:00").ToSecondsSinceEpoch();
  int weekday = static_cast<int>(At("1599-01-01T00:00:00").DayOfWeek());
  while (year < 2501) {
    const DateTime t{year, month, day, 6, 30, 0, 0};
    // ASSERT ends the walk at the first wrong day, since one error could otherwise repeat over
    // more than 300,000 days.
    ASSERT_TRUE(t.IsValid()) << t.ToString();
    // 06:30 adds 23400 s to the midnight count, so the split between whole days and time of day is
    // tested as well.
    ASSERT_EQ(t.ToSecondsSinceEpoch(), seconds + 6 * 3600 + 30 * 60) << t.ToString();
    ASSERT_EQ(DateTime::FromSecondsSinceEpoch(seconds + 6 * 3600 + 30 * 60), t);
    ASSERT_EQ(static_cast<int>(t.DayOfWeek()), weekday) << t.ToString();

    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The day after the month's last must be invalid, for example 29 February 2023 or 30 February
    // 2024.
    ASSERT_FALSE((DateTime{year, month, lengths[month - 1] + 1, 0, 0, 0, 0}.IsValid()));
    if (++day > lengths[month - 1]) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
    seconds += 86400;
    // This relies on the Weekday values running from 0 to 6 in calendar order.
    weekday = (weekday + 1) % 7;
  }
}

TEST(DateTime, DayOfWeekOfKnownDates) {
  struct Case {
    const char* text;
    Weekday weekday;
  };
  // The last second of 1969 has the count -1, which belongs to the day before the epoch. Division
  // that rounds toward zero would put it on Thursday.
  const Case cases[] = {
      {"1970-01-01T00:00:00", Weekday::Thursday}, {"1969-12-31T23:59:59", Weekday::Wednesday},
      {"2000-01-01T00:00:00", Weekday::Saturday}, {"2024-02-29T12:00:00", Weekday::Thursday},
      {"2026-01-01T12:00:00", Weekday::Thursday}, {"2026-01-04T00:00:00", Weekday::Sunday},
      {"0000-01-01T00:00:00", Weekday::Saturday},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(At(c.text).DayOfWeek(), c.weekday);
  }
}

TEST(DateTime, ParseAcceptsOnlyTheExactFormatAndRealDates) {
  // Several of these have the full 19 characters, such as those with a leading space, a plus sign
  // or "-1" as the hour. A length check alone would let them through, and so would a lenient
  // number reader that takes signs and spaces.
  const char* rejected[] = {
      "2026-02-30T00:00:00", "2025-02-29T00:00:00", "2100-02-29T00:00:00", "2026-04-31T00:00:00",
      "2026-13-01T00:00:00", "2026-00-10T00:00:00", "2026-01-00T00:00:00", "2026-01-32T00:00:00",
      "2026-01-01T24:00:00", "2026-01-01T23:60:00", "2026-01-01T23:59:60", "2026-1-01T00:00:00",
      " 2026-01-01T00:00:0", "2026-01-01 12:00:00", "2026-01-01t12:00:00", "2026-01-01T12:00:00Z",
      "2026-01-01T12:00",    "+026-01-01T12:00:00", "2026-01-01T12:00:0a", "2026-01-01T12:00:00.5",
      "2026/01/01T12:00:00", "2026-01-01T-1:00:00", "",                    "20260101T120000",
  };
  for (const char* text : rejected) EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;

  const char* accepted[] = {"2024-02-29T23:59:59", "2000-02-29T00:00:00", "0000-01-01T00:00:00",
                            "9999-12-31T23:59:59", "2026-07-04T08:05:09"};
  for (const char* text : accepted) {
    std::optional<DateTime> t = DateTime::Parse(text);
    // Stops here on a failed parse, because the next lines dereference the optional.
    ASSERT_TRUE(t.has_value()) << text;
    EXPECT_EQ(t->ToString(), text);
    EXPECT_EQ(t->millisecond, 0);
  }
  // Compared field by field because a round trip would still match if Parse and ToString swapped
  // the same two fields.
  EXPECT_EQ(DateTime::Parse("2026-07-04T08:05:09"), (DateTime{2026, 7, 4, 8, 5, 9, 0}));
}

TEST(DateTime, IsValidChecksEveryField) {
  const DateTime good{2024, 2, 29, 23, 59, 59, 999};
  EXPECT_TRUE(good.IsValid());
  EXPECT_TRUE(DateTime{}.IsValid());
  struct Case {
    const char* what;
    DateTime t;
  };
  // Each row puts a single field out of range and keeps the others valid, so a missing check shows
  // up under its own name.
  const Case bad[] = {
      {"year -1", {-1, 1, 1, 0, 0, 0, 0}},     {"year 10000", {10000, 1, 1, 0, 0, 0, 0}},
      {"month 0", {2026, 0, 1, 0, 0, 0, 0}},   {"month 13", {2026, 13, 1, 0, 0, 0, 0}},
      {"day 0", {2026, 1, 0, 0, 0, 0, 0}},     {"Feb 29 2023", {2023, 2, 29, 0, 0, 0, 0}},
      {"hour 24", {2026, 1, 1, 24, 0, 0, 0}},  {"hour -1", {2026, 1, 1, -1, 0, 0, 0}},
      {"minute 60", {2026, 1, 1, 0, 60, 0, 0}}, {"second 60", {2026, 1, 1, 0, 0, 60, 0}},
      {"ms 1000", {2026, 1, 1, 0, 0, 0, 1000}}, {"ms -1", {2026, 1, 1, 0, 0, 0, -1}},
  };
  for (const Case& c : bad) EXPECT_FALSE(c.t.IsValid()) << c.what;
}

TEST(DateTime, ComparesChronologically) {
  // In the first pair every field below the year is larger in the earlier date, so the year must
  // decide first.
  const DateTime ordered[] = {
      {2025, 12, 31, 23, 59, 59, 999}, {2026, 1, 1, 0, 0, 0, 0},  {2026, 1, 1, 0, 0, 0, 1},
      {2026, 1, 1, 0, 0, 1, 0},        {2026, 1, 1, 0, 1, 0, 0},  {2026, 1, 1, 1, 0, 0, 0},
      {2026, 1, 2, 0, 0, 0, 0},        {2026, 2, 1, 0, 0, 0, 0},  {2026, 10, 1, 0, 0, 0, 0},
  };
  // All 81 pairs are compared, both ways round and each value with itself.
  for (std::size_t i = 0; i < std::size(ordered); ++i) {
    for (std::size_t j = 0; j < std::size(ordered); ++j) {
      SCOPED_TRACE(testing::Message() << i << " vs " << j);
      EXPECT_EQ(ordered[i] < ordered[j], i < j);
      EXPECT_EQ(ordered[i] == ordered[j], i == j);
      EXPECT_EQ(ordered[i] >= ordered[j], i >= j);
    }
  }
}

}  // namespace
