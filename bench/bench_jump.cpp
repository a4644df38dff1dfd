#include "bench/alloc_count.h"
#include "content/content.h"
#include "content/scenes/home_scenes.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "minigames/jump/game_jump_manager.h"
#include "minigames/jump/plane_controller.h"

#include <benchmark/benchmark.h>

namespace {

// One headless frame of the jump game with twelve rows sliding their planes, waiting for play.
void BM_GameJumpFrameWithTwelveRows(benchmark::State& state) {
  ResetProcessState();
  RegisterGameContent();
  Random::InitState(5);
  {
    World world;
    MakePersistentManagers();
    world.LoadSceneNow("GameJump");
    world.FindObjectOfType<GameJumpManager>()->initialRows = 6;  // on each side
    for (int i = 0; i < 600; ++i) world.Step(1.0f / 60.0f);     // every row full of planes
    const long long before = AllocationCount();
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["planes"] = static_cast<double>(world.FindObjectsOfType<PlaneController>().size());
  }
  ResetProcessState();
}
BENCHMARK(BM_GameJumpFrameWithTwelveRows)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
