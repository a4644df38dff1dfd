/*
 * Checks the DeviceClock, whose time is static state shared by all callers and moves by fractional
 * seconds through Advance. The fixture therefore resets the clock around each test and empties the
 * log beforehand, so that error counts belong to one test. The cases cover the fixed default, the
 * build-up of fractions, calendar carries, refused input and the switch to machine time.
 */
#include "engine/time/device_clock.h"

#include "engine/debug/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class DeviceClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DeviceClock::Reset();
    Debug::ClearEntries();
  }
  // Without this, a test that set a date or switched to machine time would leave it to whatever
  // runs next.
  void TearDown() override { DeviceClock::Reset(); }
};

TEST_F(DeviceClockTest, StartsAtTheFixedDefaultAndResetsToIt) {
  EXPECT_EQ(DeviceClock::Now(), (DateTime{2026, 1, 1, 12, 0, 0, 0}));
  DeviceClock::Set(DateTime{2030, 5, 6, 7, 8, 9, 100});
  // Leaves 0.55 s of fraction pending. If Reset kept it, the later half second would make 1.05 s
  // and carry into the next second.
  DeviceClock::Advance(0.45);
  DeviceClock::Reset();
  EXPECT_EQ(DeviceClock::Now(), DeviceClock::kDefault);
  // The fraction is gone too: half a second more stays below the next second.
  DeviceClock::Advance(0.5);
  EXPECT_EQ(DeviceClock::Now(), (DateTime{2026, 1, 1, 12, 0, 0, 500}));
}

TEST_F(DeviceClockTest, FractionalStepsAddUpExactly) {
  struct Case {
    double step;
    long count;
    const char* expected;
    int millisecond;
  };
  // 59 steps of 1/60 s make 0.98333 s, shown as 983 ms. The day of frames takes 5,184,000 steps,
  // enough for small rounding errors to add up to a visible one.
  const Case cases[] = {
      {1.0 / 60, 60, "2026-01-01T12:00:01", 0},      // sums to just above 1 in binary
      {1.0 / 30, 30, "2026-01-01T12:00:01", 0},      // sums to just below 1
      {0.1, 10, "2026-01-01T12:00:01", 0},           // just below 1 as well
      {1.0 / 60, 59, "2026-01-01T12:00:00", 983},
      {0.25, 3, "2026-01-01T12:00:00", 750},
      {1.0 / 60, 3600, "2026-01-01T12:01:00", 0},
      {1.0 / 60, 60L * 86400, "2026-01-02T12:00:00", 0},  // a day of frames
      {0.7, 10, "2026-01-01T12:00:07", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " x " << c.step);
    DeviceClock::Reset();
    for (long i = 0; i < c.count; ++i) DeviceClock::Advance(c.step);
    EXPECT_EQ(DeviceClock::Now().ToString(), c.expected);
    EXPECT_EQ(DeviceClock::Now().millisecond, c.millisecond);
  }
}

TEST_F(DeviceClockTest, SetKeepsTheMillisecondAsAFraction) {
  DeviceClock::Set(DateTime{2024, 2, 28, 23, 59, 59, 500});
  EXPECT_EQ(DeviceClock::Now(), (DateTime{2024, 2, 28, 23, 59, 59, 500}));
  DeviceClock::Advance(0.25);
  EXPECT_EQ(DeviceClock::Now().millisecond, 750);
  DeviceClock::Advance(0.25);
  EXPECT_EQ(DeviceClock::Now(), (DateTime{2024, 2, 29, 0, 0, 0, 0}));
}

TEST_F(DeviceClockTest, LongStepsCrossCalendarBoundaries) {
  DeviceClock::Set(DateTime{2025, 12, 31, 23, 59, 59, 0});
  DeviceClock::Advance(1.0);
  EXPECT_EQ(DeviceClock::Now().ToString(), "2026-01-01T00:00:00");
  // January and February 2026 have 31 + 28 = 59 days, so this lands on 1 March with the half
  // second kept as 500 ms.
  DeviceClock::Advance(59.0 * 86400 + 0.5);
  EXPECT_EQ(DeviceClock::Now(), (DateTime{2026, 3, 1, 0, 0, 0, 500}));
  // Far more seconds than a 64-bit integer can hold, so the step must be limited before it is
  // converted.
  DeviceClock::Advance(1e30);
  EXPECT_EQ(DeviceClock::Now().ToString(), "9999-12-31T23:59:59");
}

TEST_F(DeviceClockTest, RefusesBadStepsAndDates) {
  const double bad[] = {-1.0, -1e-9, std::nan(""), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity()};
  for (double step : bad) {
    SCOPED_TRACE(step);
    // Cleared for each step, so the count of one below means one error per refused call.
    Debug::ClearEntries();
    DeviceClock::Advance(step);
    EXPECT_EQ(DeviceClock::Now(), DeviceClock::kDefault);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
  }
  Debug::ClearEntries();
  DeviceClock::Set(DateTime{2026, 2, 30, 0, 0, 0, 0});
  EXPECT_EQ(DeviceClock::Now(), DeviceClock::kDefault);
  EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
  DeviceClock::Advance(0.0);
  EXPECT_EQ(DeviceClock::Now(), DeviceClock::kDefault);
}

TEST_F(DeviceClockTest, MachineTimeIsAValidDateTime) {
  // Only the shape is checked: the value is the machine's.
  DeviceClock::UseMachineTime();
  EXPECT_TRUE(DeviceClock::Now().IsValid());
  EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
}

}  // namespace
