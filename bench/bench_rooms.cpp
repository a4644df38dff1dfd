#include "content/content.h"
#include "content/scenes/home_scenes.h"
#include "core/game_save_manager.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/random/random.h"

#include <benchmark/benchmark.h>

namespace {

// One headless frame of the living room with the whole household owned, every cat wandering on its own.
void BM_InDoorSceneWanderingFrame(benchmark::State& state) {
  ResetProcessState();
  RegisterGameContent();
  Random::InitState(11);
  for (const char* cat : kCatNames) GameSaveManager::SavePetIsBuy(cat, true);
  {
    World world;
    MakePersistentManagers();
    world.LoadSceneNow("InDoorScene");
    for (int i = 0; i < 600; ++i) world.Step(1.0f / 60.0f);  // past the restore; the cats under way
    for (auto _ : state) world.Step(1.0f / 60.0f);
  }
  ResetProcessState();
}
BENCHMARK(BM_InDoorSceneWanderingFrame)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
