#include "screens/ad_callback_queue.h"

void AdCallbackQueue::Push(AdCallbackKind kind) {
  std::lock_guard lock(mutex_);
  pending_.push_back(kind);
}

std::vector<AdCallbackKind> AdCallbackQueue::TakeAll() {
  std::vector<AdCallbackKind> out;
  std::lock_guard lock(mutex_);
  out.swap(pending_);
  return out;
}

std::size_t AdCallbackQueue::size() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}
