/*
 * Runs posted calls one at a time on a lazily started thread. One mutex guards the queue, the
 * counters and the thread handle; wake_ signals work or stopping, and idle_ signals a finished
 * call.
 */
#include "engine/ads/sdk_thread.h"

#include <utility>

SdkThread::~SdkThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // Joined without the lock, which Run needs to drain the queue and return.
  if (thread_.joinable()) thread_.join();
}

void SdkThread::Post(std::function<void()> call) {
  {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
    ++posted_;
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void SdkThread::WaitIdle() {
  std::unique_lock lock(mutex_);
  // Must not be reached from a posted call, which would wait for its own completion.
  idle_.wait(lock, [this] { return delivered_ == posted_; });
}

std::uint64_t SdkThread::posted() const {
  std::lock_guard lock(mutex_);
  return posted_;
}

std::uint64_t SdkThread::delivered() const {
  std::lock_guard lock(mutex_);
  return delivered_;
}

std::thread::id SdkThread::id() const {
  std::lock_guard lock(mutex_);
  return thread_.get_id();
}

// Drains what is queued even when stopping, so nothing posted is lost.
void SdkThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !calls_.empty(); });
    if (calls_.empty()) return;
    std::function<void()> call = std::move(calls_.front());
    calls_.pop_front();
    // Released during the call so that the call itself may Post.
    lock.unlock();
    call();
    lock.lock();
    // Counted only after the call returns, so WaitIdle also covers the one running.
    ++delivered_;
    idle_.notify_all();
  }
}
