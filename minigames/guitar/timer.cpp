/*
 * Keeps one entry for each StartTimer call and fills in its time when it is stopped.
 */
#include "minigames/guitar/timer.h"

#include "engine/time/time.h"

void Timer::StartTimer(const std::string& name) {
  // StopTimer writes to the last entry, so the open one must be closed before another is added.
  if (running_) StopTimer();
  timers_.push_back(TimerData{0.0f, name});
  startedAt_ = Time::realtimeSinceStartup();
  running_ = true;
}

void Timer::StopTimer() {
  if (!running_) return;
  timers_.back().Time = Time::realtimeSinceStartup() - startedAt_;
  running_ = false;
}

float Timer::GetTime(const std::string& name) const {
  for (const TimerData& t : timers_)
    if (t.Name == name) return t.Time;
  return 0.0f;
}

void Timer::Clear() {
  timers_.clear();
  running_ = false;
}

// An entry that is still open adds 0.
float Timer::GetTotalTime() const {
  float total = 0.0f;
  for (const TimerData& t : timers_) total += t.Time;
  return total;
}
