#pragma once

#include <functional>
#include <utility>

// Process-wide values of the game that outlive scenes. Each registers its reset, so one call
// (ResetProcessState) gives every test a fresh run.
class StaticRegistry {
 public:
  static void Add(std::function<void()> reset);
  static void ResetAll();
};

// A static value with its initial value: `inline StaticValue<int> ads_show_count{0};`
// Reads and writes like the value itself.
template <class T>
class StaticValue {
 public:
  StaticValue() : StaticValue(T{}) {}
  StaticValue(T initial) : value_(initial), initial_(std::move(initial)) {
    StaticRegistry::Add([this] { value_ = initial_; });
  }
  StaticValue(const StaticValue&) = delete;

  StaticValue& operator=(const T& v) {
    value_ = v;
    return *this;
  }
  operator const T&() const { return value_; }
  T& get() { return value_; }
  const T& get() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  StaticValue& operator+=(const T& v) { value_ += v; return *this; }
  StaticValue& operator-=(const T& v) { value_ -= v; return *this; }
  StaticValue& operator++() { ++value_; return *this; }
  T operator++(int) { T old = value_; ++value_; return old; }

 private:
  T value_;
  T initial_;
};

// Resets every registered static, the log, the random seed, the device clock, the time of the
// scenes' shared values, the preferences facade and the registered scenes and prefabs: the state of a
// fresh process.
void ResetProcessState();
