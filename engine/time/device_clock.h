#pragma once

#include "engine/time/date_time.h"

// The local date and time the game reads, as the device would report it. It only moves when
// told to, so tests and replays see the same clock; the runner seeds it from the machine.
// Until Set or UseMachineTime it reads 2026-01-01T12:00:00.
class DeviceClock {
 public:
  static DateTime Now();

  // An invalid date-time is refused with a logged error.
  static void Set(const DateTime& now);
  // Moves forward; fractions of a second add up (sixty steps of 1/60 s make one second).
  // Negative or non-finite steps are refused with a logged error.
  static void Advance(double seconds);

  // Reads the machine's local time once and sets it.
  static void UseMachineTime();
  // Back to the fixed default, dropping any accumulated fraction.
  static void Reset();

  static constexpr DateTime kDefault{2026, 1, 1, 12, 0, 0, 0};
};
