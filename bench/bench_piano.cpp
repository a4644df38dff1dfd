#include "bench/alloc_count.h"
#include "content/content.h"
#include "content/scenes/home_scenes.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/random/random.h"
#include "piano/piano_touch_script.h"

#include <benchmark/benchmark.h>

namespace {

// One headless frame of "PianoScene" at 1920 x 1080 with ten fingers on the keys, each sliding to the next white
// key and back in turn, so every frame strikes ten keys and releases ten (sustain off): ten voices sound at their
// volume while the ones let go run on silenced.
void BM_PianoSceneTenMovingFingers(benchmark::State& state) {
  ResetProcessState();
  RegisterGameContent();
  Random::InitState(11);
  Screen::SetSize(1920, 1080);
  {
    World world;
    MakePersistentManagers();
    world.LoadSceneNow("PianoScene");
    world.Step(1.0f / 60.0f);
    world.FindObjectOfType<PianoTouchScript>()->sustain = false;
    int frame = 0;
    auto fingers = [&](TouchPhase phase) {
      for (int f = 0; f < 10; ++f) {
        // White key 34 + f's lower zone starts at x 48 + 120 f; every other frame the finger is one key right.
        const float x = 108.0f + 120.0f * static_cast<float>(f) + (frame % 2 ? 120.0f : 0.0f);
        world.input().QueueTouch(Touch{f, Vector2(x, 180.0f), Vector2(), 0.0f, phase, 1});
      }
      world.Step(1.0f / 60.0f);
      ++frame;
    };
    fingers(TouchPhase::Began);
    for (int i = 0; i < 120; ++i) fingers(TouchPhase::Moved);
    const long long before = AllocationCount();
    for (auto _ : state) fingers(TouchPhase::Moved);
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
  }
  ResetProcessState();
}
BENCHMARK(BM_PianoSceneTenMovingFingers)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
