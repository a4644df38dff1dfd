#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// A thread of an SDK stand-in's own that runs the calls posted to it in order, as a real SDK
// may call back from its own thread. Started on the first post, joined on destruction.
class SdkThread {
 public:
  SdkThread() = default;
  ~SdkThread();
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;

  void Post(std::function<void()> call);
  // Blocks until every call posted so far has run.
  void WaitIdle();
  // Posts so far; calls that have finished running.
  std::uint64_t posted() const;
  std::uint64_t delivered() const;
  std::thread::id id() const;

 private:
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> calls_;
  std::uint64_t posted_ = 0;
  std::uint64_t delivered_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};
