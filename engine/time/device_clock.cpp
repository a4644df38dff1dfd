#include "engine/time/device_clock.h"

#include "engine/debug/log.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

namespace {

// A step total this close below a whole second counts as reaching it: 1/60 is not exact in
// binary, so sixty of them may add up to 0.9999999999999999.
constexpr double kSnap = 1e-9;
// Far beyond the valid years; keeps the conversion to int64 defined.
constexpr double kLongestStep = 1e15;

struct ClockState {
  DateTime whole = DeviceClock::kDefault;  // millisecond kept at 0
  double fraction = 0.0;                   // within kSnap of [0, 1)
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

DateTime DeviceClock::Now() {
  const ClockState& s = State();
  DateTime t = s.whole;
  const double ms = std::floor(s.fraction * 1000.0 + kSnap * 1000.0);
  t.millisecond = ms < 0.0 ? 0 : ms > 999.0 ? 999 : static_cast<int>(ms);
  return t;
}

void DeviceClock::Set(const DateTime& now) {
  if (!now.IsValid()) {
    Debug::LogError("DeviceClock: refused invalid date-time " + now.ToString());
    return;
  }
  ClockState& s = State();
  s.whole = now;
  s.whole.millisecond = 0;
  s.fraction = now.millisecond / 1000.0;
}

void DeviceClock::Advance(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0) {
    Debug::LogError("DeviceClock: refused step of " + std::to_string(seconds) + " s");
    return;
  }
  if (seconds > kLongestStep) seconds = kLongestStep;
  ClockState& s = State();
  s.fraction += seconds;
  const double whole = std::floor(s.fraction + kSnap);
  if (whole >= 1.0) {
    s.whole = s.whole.AddSeconds(static_cast<std::int64_t>(whole));
    s.fraction -= whole;
  }
}

void DeviceClock::UseMachineTime() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) {
    Debug::LogError("DeviceClock: could not read the machine's local time");
    return;
  }
  const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count();
  DateTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
             // A leap second reads as :60; hold it at :59.
             local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(ms < 0 ? 0 : ms > 999 ? 999 : ms)};
  Set(t);
}

void DeviceClock::Reset() { State() = ClockState{}; }
