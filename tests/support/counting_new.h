/*
 * Sends every form of new through Allocate, which adds one to g_heapAllocations and takes the
 * memory from the C heap, and every form of delete to free. The throwing forms pass the result
 * through OrThrow, while the nothrow forms hand a null back to the caller. The counter only grows,
 * so a caller measures a stretch of code by the difference between two readings.
 */
#pragma once

// Replaces the global operator new and delete, in every form, with ones that count the allocations.
// Include it from exactly one source file of an executable: everything in that executable is counted, so keep
// it to executables of their own.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// Heap allocations made so far.
inline std::atomic<long long> g_heapAllocations{0};

namespace counting_new {

inline void* Allocate(std::size_t n, std::size_t alignment) {
  // Counted before the memory is asked for, so a failed attempt counts too. Relaxed order is
  // enough because the counter guards no other data.
  g_heapAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which OrThrow would take for a failure, yet new must give a valid
  // pointer for zero bytes.
  if (n == 0) n = 1;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(n);
  // aligned_alloc wants a size that is a multiple of the alignment, so n is rounded up: 40 bytes
  // at alignment 32 give (40 + 31) / 32 = 2 blocks, or 64 bytes.
  return std::aligned_alloc(alignment, (n + alignment - 1) / alignment * alignment);
}

inline void* OrThrow(void* p) {
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace counting_new

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Alignment 0 stands for no special request and always takes the malloc branch.
void* operator new(std::size_t n) { return counting_new::OrThrow(counting_new::Allocate(n, 0)); }
void* operator new[](std::size_t n) { return counting_new::OrThrow(counting_new::Allocate(n, 0)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return counting_new::Allocate(n, 0); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return counting_new::Allocate(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) {
  return counting_new::OrThrow(counting_new::Allocate(n, static_cast<std::size_t>(a)));
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return counting_new::OrThrow(counting_new::Allocate(n, static_cast<std::size_t>(a)));
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return counting_new::Allocate(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return counting_new::Allocate(n, static_cast<std::size_t>(a));
}
// free accepts memory from both malloc and aligned_alloc, so the size and alignment arguments
// below can be ignored.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The language calls the nothrow forms when a constructor throws inside a nothrow new.
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
