// A test executable of its own: it replaces the global operator new to count heap allocations, which
// must not disturb any other test.
#include "content/content.h"
#include "content/scenes/home_scenes.h"
#include "core/game_save_manager.h"
#include "tests/support/headless_test.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long long> g_allocations{0};

void* Allocate(std::size_t n) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

class HomeFrameAllocTest : public HeadlessTest {};

// The living room with the whole household, its animators, behaviour states, triggers and music: once it
// runs, a frame makes no heap allocation.
TEST_F(HomeFrameAllocTest, ARunningHomeSceneAllocatesNothingPerFrame) {
  RegisterGameContent();
  for (const char* cat : kCatNames) GameSaveManager::SavePetIsBuy(cat, true);
  MakePersistentManagers();
  world().LoadSceneNow("InDoorScene");
  Step(180);  // past the restore and the first save of the time

  g_allocations = 0;
  g_counting = true;
  Step(3600);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
