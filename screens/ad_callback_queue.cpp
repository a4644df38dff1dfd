/*
 * One mutex guards each access to the list, so a callback pushed during a drain waits for the next
 * one.
 */
#include "screens/ad_callback_queue.h"

#include <utility>

void AdCallbackQueue::Push(AdCallbackKind kind, std::string text, double amount) {
  std::lock_guard lock(mutex_);
  pending_.push_back(AdCallback{kind, std::move(text), amount});
}

std::vector<AdCallback> AdCallbackQueue::TakeAll() {
  std::vector<AdCallback> out;
  std::lock_guard lock(mutex_);
  // The swap leaves pending_ empty without copying a callback.
  out.swap(pending_);
  return out;
}

std::size_t AdCallbackQueue::size() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}
