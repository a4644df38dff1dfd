/*
 * Measures two per-frame costs of the engine: calling Update on many components, and resuming many
 * waiting coroutines. Both benchmarks build a fresh world, step it untimed until everything has
 * started, then time the repeated work and divide it down to one component or routine.
 */
#include "bench/alloc_count.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"

#include <benchmark/benchmark.h>

namespace {

class Empty : public Behaviour {
 public:
  // The clobber keeps the compiler from treating the body as having no effect.
  void Update() override { benchmark::ClobberMemory(); }
};
class EmptyB : public Empty {};
class EmptyC : public Empty {};

// One frame of 1,000 objects, each with three enabled components whose Update does nothing.
void BM_FrameOf3000Updates(benchmark::State& state) {
  ResetProcessState();
  World world;
  for (int i = 0; i < 1000; ++i) {
    GameObject* go = world.CreateGameObject("o");
    go->AddComponent<Empty>();
    go->AddComponent<EmptyB>();
    go->AddComponent<EmptyC>();
  }
  world.Step(1.0f / 60.0f);  // Start runs once
  world.Step(1.0f / 60.0f);
  // Read after the warm-up steps, so allocations made in setting up and starting the objects are
  // not counted.
  const long long before = AllocationCount();
  for (auto _ : state) world.Step(1.0f / 60.0f);
  const long long allocations = AllocationCount() - before;
  // Inverting the rate gives time per component: a frame of 30 microseconds reads as 10 ns.
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 3000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOf3000Updates)->Repetitions(5)->ReportAggregatesOnly(true);

class Waiter : public Behaviour {
 public:
  Routine Loop() {
    // The loop never ends, so all 10,000 routines are still there to resume in each iteration.
    for (;;) co_await nullptr;
  }
};

// Resuming 10,000 routines that each wait one frame.
void BM_Resume10000Routines(benchmark::State& state) {
  ResetProcessState();
  World world;
  auto* w = world.CreateGameObject("w")->AddComponent<Waiter>();
  for (int i = 0; i < 10000; ++i) w->StartCoroutine(w->Loop());
  world.Step(1.0f / 60.0f);
  // Calls the two parts directly instead of Step, which keeps the rest of a frame out of the
  // figure; the clock moves on after each pass, ready for the next frame's wait.
  for (auto _ : state) world.routines().ResumeDue(), world.time().BeginFrame(1.0f / 60.0f);
  state.counters["ns_per_routine"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 10000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Resume10000Routines)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
