#pragma once

#include <string>
#include <vector>

struct TimerData {
  float Time = 0.0f;
  std::string Name;
};

// A stopwatch of named entries in real time since start-up. StartTimer opens an entry, StopTimer closes
// the open one with its elapsed time.
class Timer {
 public:
  void StartTimer(const std::string& name);
  void StopTimer();
  // The time of the first entry of that name; 0 when there is none.
  float GetTime(const std::string& name) const;
  const std::vector<TimerData>& GetTimers() const { return timers_; }
  void Clear();
  float GetTotalTime() const;

 private:
  std::vector<TimerData> timers_;
  float startedAt_ = 0.0f;
  bool running_ = false;
};
