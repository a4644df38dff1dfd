#pragma once

#include <utility>
#include <vector>

// Counts down every entry's `remaining` by `dt` and moves the ones that are due out, in order. Entries added
// while the due ones run wait for a later step.
template <class T>
std::vector<T> TakeDue(std::vector<T>& pending, float dt) {
  std::vector<T> due;
  for (auto it = pending.begin(); it != pending.end();) {
    it->remaining -= dt;
    if (it->remaining <= 0.0f) {
      due.push_back(std::move(*it));
      it = pending.erase(it);
    } else {
      ++it;
    }
  }
  return due;
}
