/*
 * Runs coroutines from pooled slots. A co_await leaves a RoutineWait in the routine's promise, and
 * each pass walks order_ and resumes the routines whose wait it serves. When a routine ends, its
 * slot is cleared and the routine waiting for it continues at once, inside the same call. Slots
 * are reused, so a pointer to one is trusted only together with the id it had. Resuming can start,
 * stop or end other routines, so list clean-up is held back while walking_ is above zero.
 */
#include "engine/time/routine_scheduler.h"

#include "engine/core/behaviour.h"
#include "engine/debug/log.h"
#include "engine/scene/scene_manager.h"

#include <algorithm>

// ---- Routine and its promise ----

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
  Debug::LogError("A routine ended with an exception");
}

void Routine::promise_type::Suspend::await_suspend(Handle) noexcept {
  RoutineScheduler* sched = promise->state ? promise->state->scheduler : nullptr;
  if (sched) {
    // The frame stamp keeps IsDue from resuming the routine in the frame where it began to wait;
    // the serial keeps the wait out of a pass already under way.
    wait.frame = sched->time().frameCount;
    wait.serial = sched->NextSerial();
    if (wait.kind == RoutineWait::Kind::Seconds) wait.start = sched->time().time;
    if (wait.kind == RoutineWait::Kind::Realtime) wait.start = sched->time().unscaledTime;
  }
  promise->wait = std::move(wait);
}

void Routine::promise_type::Nested::await_suspend(Handle) noexcept {
  RoutineWait w;
  // No pass resumes this kind; only Finish on the child does. The child's state is non-null here,
  // because await_ready suspends only for a running child.
  w.kind = RoutineWait::Kind::Other;
  promise->wait = std::move(w);
  child.state()->waiter = promise->state;
  // The id lets Finish notice that the waiter has ended and its slot now serves another routine.
  child.state()->waiterId = promise->state ? promise->state->id : 0;
}

namespace {
Routine::promise_type::Suspend MakeSuspend(Routine::promise_type* p, RoutineWait::Kind kind) {
  RoutineWait w;
  w.kind = kind;
  return {p, std::move(w)};
}
}  // namespace

using P = Routine::promise_type;
using K = RoutineWait::Kind;

P::Suspend P::await_transform(std::nullptr_t) { return MakeSuspend(this, K::NextFrame); }
P::Suspend P::await_transform(WaitForNextFrame) { return MakeSuspend(this, K::NextFrame); }
P::Suspend P::await_transform(WaitForSeconds w) {
  auto s = MakeSuspend(this, K::Seconds);
  s.wait.seconds = w.seconds;
  return s;
}
P::Suspend P::await_transform(WaitForSecondsRealtime w) {
  auto s = MakeSuspend(this, K::Realtime);
  s.wait.seconds = w.seconds;
  return s;
}
P::Suspend P::await_transform(WaitForEndOfFrame) { return MakeSuspend(this, K::EndOfFrame); }
P::Suspend P::await_transform(WaitForFixedUpdate) { return MakeSuspend(this, K::FixedUpdate); }
P::Suspend P::await_transform(WaitUntil w) {
  auto s = MakeSuspend(this, K::Until);
  s.wait.predicate = std::move(w.predicate);
  return s;
}
P::Suspend P::await_transform(WaitWhile w) {
  auto s = MakeSuspend(this, K::While);
  s.wait.predicate = std::move(w.predicate);
  return s;
}
P::Suspend P::await_transform(std::shared_ptr<AsyncOperation> op) {
  // A null operation waits for one frame instead. The test must come before op is moved from.
  auto s = MakeSuspend(this, op ? K::Async : K::NextFrame);
  s.wait.operation = std::move(op);
  return s;
}
P::Nested P::await_transform(Coroutine other) { return {this, other}; }
P::Nested P::await_transform(Routine&& nested) {
  Coroutine child;
  // The child gets the same owner, so StopAll on that owner reaches both. If it ends during Start,
  // await_ready is true and the outer routine goes on without suspending.
  if (state && state->scheduler) child = state->scheduler->Start(state->owner, std::move(nested));
  return {this, child};
}

// Reads the slot, so the scheduler must outlive the handle. A reused slot has a new id, which
// makes old handles read as finished.
bool Coroutine::running() const { return state_ && state_->id == id_ && !state_->dead; }

// ---- Scheduler ----

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : pool_) {
    if (s->handle) s->handle.destroy();
  }
}

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine, std::string name) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  RoutineState* s;
  if (!free_.empty()) {
    s = free_.back();
    free_.pop_back();
  } else {
    // Slots are allocated one by one so that pointers to them stay valid when the pool grows.
    pool_.push_back(std::make_unique<RoutineState>());
    s = pool_.back().get();
  }
  s->id = nextId_++;
  s->handle = h;
  s->owner = owner;
  s->scheduler = this;
  s->name = std::move(name);
  s->running = false;
  s->dead = false;
  s->waiter = nullptr;
  s->waiterId = 0;
  // Must be set before the first Resume, because the awaiters reach the scheduler through it.
  h.promise().state = s;
  order_.push_back(s);
  s->ownerPrev = nullptr;
  s->ownerNext = nullptr;
  if (owner) {
    s->ownerPrev = owner->lastRoutine_;
    if (owner->lastRoutine_) owner->lastRoutine_->ownerNext = s;
    else owner->firstRoutine_ = s;
    owner->lastRoutine_ = s;
  }
  // Made before Resume, which may end the routine and zero the id; the handle then no longer
  // matches and reads finished.
  Coroutine c(s, s->id);
  Resume(s);
  return c;
}

void RoutineScheduler::Resume(RoutineState* s) {
  // While this is set, Kill only marks the routine dead, since a frame must not be destroyed while
  // it executes. A routine that stops itself therefore runs on to its next suspension and is freed
  // below.
  s->running = true;
  s->handle.resume();
  s->running = false;
  if (s->dead || s->handle.done()) Finish(s);
}

// Ends a routine: frees its frame (unless it is the one running now; then Resume frees it when it
// returns) and wakes the routine that waited for it.
void RoutineScheduler::Finish(RoutineState* s) {
  if (s->running) {
    s->dead = true;
    return;
  }
  if (s->id == 0) return;
  // Copied out because the slot is cleared before the waiter runs.
  RoutineState* waiter = s->waiter;
  const std::uint64_t waiterId = s->waiterId;
  if (s->handle) s->handle.destroy();
  s->handle = nullptr;
  s->dead = true;
  s->id = 0;
  // Unlinks the slot from the owner's list, which writes to the owner, so the owner must still
  // exist when its routine ends.
  if (Behaviour* owner = s->owner) {
    (s->ownerPrev ? s->ownerPrev->ownerNext : owner->firstRoutine_) = s->ownerNext;
    (s->ownerNext ? s->ownerNext->ownerPrev : owner->lastRoutine_) = s->ownerPrev;
    s->ownerPrev = s->ownerNext = nullptr;
  }
  s->owner = nullptr;
  s->waiter = nullptr;
  s->name.clear();
  needsCompact_ = true;
  ++ended_;
  if (walking_ == 0) CompactIfSparse();
  // The waiter may have been stopped or its slot reused since, so id, dead flag and wait kind are
  // all checked.
  if (waiter && waiter->id == waiterId && !waiter->dead && waiter->wait().kind == RoutineWait::Kind::Other) {
    waiter->wait().kind = RoutineWait::Kind::None;
    Resume(waiter);
  }
}

void RoutineScheduler::Kill(RoutineState* s) {
  if (s->id == 0) return;
  s->waiter = nullptr;  // a stopped routine never wakes the one waiting for it
  if (s->running) {
    s->dead = true;  // Resume frees it when it returns
    return;
  }
  Finish(s);
}

void RoutineScheduler::Stop(const Coroutine& c) {
  if (c.running() && c.state_->scheduler == this) Kill(c.state_);
}

// Walks the owner's own routines, so stopping them costs nothing for the routines of others.
template <class Pred>
void RoutineScheduler::StopOwned(const Behaviour* owner, Pred pred) {
  if (!owner || !owner->firstRoutine_) return;
  // Ending one may run code that ends others: take the list first and check each by id.
  std::vector<std::pair<RoutineState*, std::uint64_t>> owned;
  for (RoutineState* s = owner->firstRoutine_; s; s = s->ownerNext) owned.emplace_back(s, s->id);
  // Holds back compaction, so slots freed in this loop are not handed out again before it ends.
  ++walking_;
  for (const auto& [s, id] : owned) {
    if (s->id == id && !s->dead && pred(*s)) Kill(s);
  }
  --walking_;
  if (walking_ == 0) CompactIfSparse();
}

void RoutineScheduler::StopNamed(const Behaviour* owner, std::string_view name) {
  StopOwned(owner, [name](const RoutineState& s) { return s.name == name; });
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
  StopOwned(owner, [](const RoutineState&) { return true; });
}

// The only place that returns slots to free_, and it drops them from order_ in the same step; a
// slot reused earlier would be listed twice. The order of the remaining routines is kept.
void RoutineScheduler::Compact() {
  needsCompact_ = false;
  ended_ = 0;
  auto it = std::remove_if(order_.begin(), order_.end(), [&](RoutineState* s) {
    if (s->id != 0) return false;
    free_.push_back(s);
    return true;
  });
  order_.erase(it, order_.end());
}

// Outside the frame's passes (which compact anyway), only once ended routines make up half the list, so
// ending many routines at once costs no pass over all of them each.
void RoutineScheduler::CompactIfSparse() {
  // With ten entries listed, the fifth ended one triggers the pass.
  if (needsCompact_ && ended_ * 2 >= order_.size()) Compact();
}

bool RoutineScheduler::IsDue(const RoutineState& s) const {
  const RoutineWait& w = s.handle.promise().wait;
  if (time_.frameCount <= w.frame) return false;
  switch (w.kind) {
    case K::NextFrame:
    case K::None: return true;
    // The difference is narrowed to float to match the wait's precision: 0.1 elapsed as a double
    // is below 0.1f, but equals it once narrowed.
    case K::Seconds: return static_cast<float>(time_.time - w.start) >= w.seconds;
    case K::Realtime: return static_cast<float>(time_.unscaledTime - w.start) >= w.seconds;
    // An empty predicate counts as due, since calling it would throw.
    case K::Until: return !w.predicate || w.predicate();
    case K::While: return !w.predicate || !w.predicate();
    case K::Async: return !w.operation || w.operation->isDone();
    case K::EndOfFrame:
    case K::FixedUpdate:
    case K::Other: return false;
  }
  return false;
}

template <class Pred>
void RoutineScheduler::ResumeMatching(Pred pred) {
  // Waits that begin during this pass belong to a later one.
  const std::uint64_t limit = serial_;
  // Routines started during the pass land beyond n; their first part has already run. Indexing is
  // used because such an addition may reallocate order_.
  const std::size_t n = order_.size();
  ++walking_;
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState* s = order_[i];
    // The id is tested first because wait() reads through the handle, which is null in an ended
    // slot.
    if (s->id == 0 || s->dead || s->running || s->wait().serial > limit) continue;
    if (pred(*s)) Resume(s);
  }
  --walking_;
  if (walking_ == 0 && needsCompact_) Compact();
}

void RoutineScheduler::ResumeDue() {
  ResumeMatching([this](const RoutineState& s) { return IsDue(s); });
}

void RoutineScheduler::ResumeEndOfFrame() {
  ResumeMatching([](const RoutineState& s) { return s.wait().kind == K::EndOfFrame; });
}

// Only the serial limits this pass, not the frame, so a routine that waits again after one fixed
// step can resume after the next one in the same frame.
void RoutineScheduler::ResumeFixedStep() {
  ResumeMatching([](const RoutineState& s) { return s.wait().kind == K::FixedUpdate; });
}

std::size_t RoutineScheduler::liveCount() const {
  return static_cast<std::size_t>(
      std::count_if(order_.begin(), order_.end(), [](const RoutineState* s) { return s->id != 0 && !s->dead; }));
}
