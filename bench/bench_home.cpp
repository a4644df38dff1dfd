#include "bench/alloc_count.h"
#include "content/content.h"
#include "content/scenes/home_scenes.h"
#include "core/game_save_manager.h"
#include "core/pet_status_controller.h"
#include "screens/ui_panel_pet_state.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"

#include <benchmark/benchmark.h>

namespace {

// The living room with the whole household of 21 cats owned and shown, past the restore and the first save;
// `measure` runs the timed frames, and the heap allocations they make are reported per frame.
template <class Measure>
void InDoorScene(benchmark::State& state, Measure&& measure) {
  ResetProcessState();
  RegisterGameContent();
  for (const char* cat : kCatNames) GameSaveManager::SavePetIsBuy(cat, true);
  {
    World world;
    MakePersistentManagers();
    world.LoadSceneNow("InDoorScene");
    for (int i = 0; i < 180; ++i) world.Step(1.0f / 60.0f);  // past the restore and the first save of the time
    const long long before = AllocationCount();
    measure(world);
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
  }
  ResetProcessState();
}

// One headless frame of the living room.
void BM_InDoorSceneFrame(benchmark::State& state) {
  InDoorScene(state, [&](World& world) {
    for (auto _ : state) world.Step(1.0f / 60.0f);
  });
}
BENCHMARK(BM_InDoorSceneFrame)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The same frame with a cat selected: the heads-up display and the needs panel, whose four bars keep gliding
// between 10 and 90 with their percent labels showing and fading.
void BM_InDoorSceneFrameWithMovingBars(benchmark::State& state) {
  InDoorScene(state, [&](World& world) {
    PetStatusController* pets = PetStatusController::s_singleton->get();
    pets->SetCurrentPetData(pets->_allpetdata[1].get());
    UIPanelpetState* panel = UIPanelpetState::instance->get();
    int frame = 0;
    for (auto _ : state) {
      // A bar crosses 10..90 in 54 steps of 0.02 s: about 65 frames, then its label fades for 1 s.
      if (frame++ % 90 == 0) {
        const float need = (frame / 90) % 2 == 0 ? 90.0f : 10.0f;
        panel->ChangeLabeldefault(need, false);
        panel->ChangeLabelEat(need, false);
        panel->ChangeLabelSleep(need, false);
        panel->ChangeLabelHappy(need, false);
      }
      world.Step(1.0f / 60.0f);
    }
  });
}
BENCHMARK(BM_InDoorSceneFrameWithMovingBars)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
