#include "content/content.h"
#include "content/scenes/home_scenes.h"
#include "core/game_save_manager.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"

#include <benchmark/benchmark.h>

namespace {

// One headless frame of the living room with the whole household of 21 cats shown.
void BM_InDoorSceneFrame(benchmark::State& state) {
  ResetProcessState();
  RegisterGameContent();
  for (const char* cat : kCatNames) GameSaveManager::SavePetIsBuy(cat, true);
  {
    World world;
    MakePersistentManagers();
    world.LoadSceneNow("InDoorScene");
    for (int i = 0; i < 120; ++i) world.Step(1.0f / 60.0f);  // past the restore and the first save
    for (auto _ : state) world.Step(1.0f / 60.0f);
  }
  ResetProcessState();
}
BENCHMARK(BM_InDoorSceneFrame)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
