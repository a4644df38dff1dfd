#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

class AsyncOperation;
class Behaviour;
class RoutineScheduler;
struct RoutineState;

// Things a routine can wait for with co_await.
struct WaitForSeconds { float seconds; };          // scaled game time
struct WaitForSecondsRealtime { float seconds; };  // unscaled time
struct WaitForEndOfFrame {};                       // after this frame's GUI passes
struct WaitForFixedUpdate {};                      // after the next fixed step
struct WaitForNextFrame {};                        // the next frame; `co_await nullptr` means the same
struct WaitUntil { std::function<bool()> predicate; };
struct WaitWhile { std::function<bool()> predicate; };

// A handle to a running routine, as returned by StartCoroutine. Reads as finished once it ends.
class Coroutine {
 public:
  Coroutine() = default;
  bool running() const;
  explicit operator bool() const { return running(); }
  RoutineState* state() const { return state_; }

 private:
  friend class RoutineScheduler;
  Coroutine(RoutineState* state, std::uint64_t id) : state_(state), id_(id) {}
  RoutineState* state_ = nullptr;
  std::uint64_t id_ = 0;
};

struct RoutineWait {
  enum class Kind { None, NextFrame, Seconds, Realtime, EndOfFrame, FixedUpdate, Until, While, Other, Async };
  Kind kind = Kind::None;
  float seconds = 0.0f;
  double start = 0.0;
  std::int64_t frame = 0;
  std::uint64_t serial = 0;
  std::function<bool()> predicate;
  std::shared_ptr<AsyncOperation> operation;
};

// The coroutine type of routines: `Routine Blink() { co_await WaitForSeconds(1); ... }`.
// Move-only; it dies with the component that started it.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineState* state = nullptr;
    RoutineWait wait;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct Suspend {
      promise_type* promise;
      RoutineWait wait;
      bool await_ready() const noexcept { return false; }
      void await_suspend(Handle) noexcept;
      void await_resume() const noexcept {}
    };
    // Starting a nested routine runs its first part at once; the outer one waits while it runs.
    struct Nested {
      promise_type* promise;
      Coroutine child;
      bool await_ready() const noexcept { return !child.running(); }
      void await_suspend(Handle) noexcept;
      void await_resume() const noexcept {}
    };

    Suspend await_transform(std::nullptr_t);
    Suspend await_transform(WaitForNextFrame);
    Suspend await_transform(WaitForSeconds w);
    Suspend await_transform(WaitForSecondsRealtime w);
    Suspend await_transform(WaitForEndOfFrame);
    Suspend await_transform(WaitForFixedUpdate);
    Suspend await_transform(WaitUntil w);
    Suspend await_transform(WaitWhile w);
    Suspend await_transform(std::shared_ptr<AsyncOperation> op);
    Nested await_transform(Coroutine other);
    Nested await_transform(Routine&& nested);
  };

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};
