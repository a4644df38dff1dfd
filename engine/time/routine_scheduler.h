#pragma once

#include "engine/time/routine.h"
#include "engine/time/time.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct RoutineState {
  std::uint64_t id = 0;  // 0 while the slot is free
  Routine::Handle handle;
  Behaviour* owner = nullptr;
  RoutineScheduler* scheduler = nullptr;
  std::string name;
  bool running = false;
  bool dead = false;
  RoutineState* waiter = nullptr;  // the routine that waits for this one to end
  std::uint64_t waiterId = 0;
  RoutineState* ownerPrev = nullptr;  // the owner's routines, in start order
  RoutineState* ownerNext = nullptr;
  RoutineWait& wait() const { return handle.promise().wait; }
};

// Runs the routines of one world in the order they were started.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeState& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine's first part at once; returns a handle that reads finished if it already ended.
  Coroutine Start(Behaviour* owner, Routine routine, std::string name = {});
  void Stop(const Coroutine& c);
  void StopNamed(const Behaviour* owner, std::string_view name);
  void StopAll(const Behaviour* owner);

  void ResumeDue();         // frame step 6
  void ResumeEndOfFrame();  // frame step 11
  void ResumeFixedStep();   // after each fixed step

  std::size_t liveCount() const;
  const TimeState& time() const { return time_; }
  std::uint64_t NextSerial() { return ++serial_; }

 private:
  friend struct Routine::promise_type;
  friend class Coroutine;
  bool IsDue(const RoutineState& s) const;
  void Resume(RoutineState* s);
  void Kill(RoutineState* s);
  void Finish(RoutineState* s);
  void Compact();
  void CompactIfSparse();
  template <class Pred> void StopOwned(const Behaviour* owner, Pred pred);
  template <class Pred> void ResumeMatching(Pred pred);

  const TimeState& time_;
  std::vector<std::unique_ptr<RoutineState>> pool_;
  std::vector<RoutineState*> free_;
  std::vector<RoutineState*> order_;  // live routines in start order
  std::uint64_t nextId_ = 1;
  std::uint64_t serial_ = 0;
  bool needsCompact_ = false;
  std::size_t ended_ = 0;  // ended routines still in order_
  int walking_ = 0;
};
