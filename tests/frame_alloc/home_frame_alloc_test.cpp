// An executable of its own: its counting operator new must not reach any other test.
#include "tests/support/counting_new.h"

#include "content/content.h"
#include "content/scenes/home_scenes.h"
#include "core/game_save_manager.h"
#include "tests/support/headless_test.h"

#include <gtest/gtest.h>

namespace {

class HomeFrameAllocTest : public HeadlessTest {};

// The living room with the whole household, its animators, behaviour states and music: once it
// runs, a frame makes no heap allocation.
TEST_F(HomeFrameAllocTest, ARunningHomeSceneAllocatesNothingPerFrame) {
  RegisterGameContent();
  for (const char* cat : kCatNames) GameSaveManager::SavePetIsBuy(cat, true);
  MakePersistentManagers();
  world().LoadSceneNow("InDoorScene");
  Step(180);  // past the restore and the first save of the time

  const long long before = g_heapAllocations.load();
  Step(3600);
  EXPECT_EQ(g_heapAllocations.load() - before, 0);
}

}  // namespace
