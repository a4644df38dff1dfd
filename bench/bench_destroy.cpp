/*
 * Times the destruction of many objects at once, in three arrangements that share one routine.
 * Each iteration creates and starts a new set of objects with the timer paused, then times both
 * the Destroy calls and the step that removes the objects. The world, and the parents if there are
 * any, last through all iterations.
 */
#include "engine/core/statics.h"
#include "engine/core/world.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class Ticker : public Behaviour {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
  // Using the count here keeps the increments in Update from being optimized away.
  void OnDestroy() override { benchmark::DoNotOptimize(ticks); }
  Routine Wait() {
    // The wait of 1 s is far longer than the 1/60 s steps around it, so the routine is still
    // suspended when its object is destroyed.
    for (;;) co_await WaitForSeconds{1.0f};
  }
};

enum class Shape { Roots, Children, RootsWithRoutines };

// Destroy on N started objects, each with an updating behaviour, and the frame whose flush removes them.
// As children, the objects hang under 100 parents that stay; with routines, each runs one that waits.
void DestroyInOneFrame(benchmark::State& state, Shape shape) {
  const bool parented = shape == Shape::Children;
  ResetProcessState();
  World world;
  const int n = static_cast<int>(state.range(0));
  std::vector<GameObject*> parents;
  if (parented) {
    for (int i = 0; i < 100; ++i) parents.push_back(world.CreateGameObject("parent"));
  }
  std::vector<GameObject*> objects;
  for (auto _ : state) {
    state.PauseTiming();
    // These pointers are to objects the previous iteration destroyed, so they must go before the
    // list is filled and passed to Destroy again.
    objects.clear();
    for (int i = 0; i < n; ++i) {
      GameObject* go = world.CreateGameObject("o");
      // Objects are dealt to the parents in turn: 10,000 give each parent 100 children, 100,000
      // give it 1,000.
      if (parented) go->transform()->SetParent(parents[static_cast<std::size_t>(i) % parents.size()]->transform());
      auto* ticker = go->AddComponent<Ticker>();
      if (shape == Shape::RootsWithRoutines) ticker->StartCoroutine(ticker->Wait());
      objects.push_back(go);
    }
    world.Step(1.0f / 60.0f);  // started and in the update list
    state.ResumeTiming();
    for (GameObject* go : objects) Object::Destroy(go);
    // Destroy leaves the removal to this step, so it has to be inside the timed part.
    world.Step(1.0f / 60.0f);
  }
  // The count covers n objects per iteration, so 5 ms for 10,000 objects reads as 500 ns.
  state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DestroyRootsInOneFrame(benchmark::State& state) { DestroyInOneFrame(state, Shape::Roots); }
void BM_DestroyChildrenInOneFrame(benchmark::State& state) { DestroyInOneFrame(state, Shape::Children); }
void BM_DestroyRootsWithRoutinesInOneFrame(benchmark::State& state) {
  DestroyInOneFrame(state, Shape::RootsWithRoutines);
}

BENCHMARK(BM_DestroyRootsInOneFrame)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DestroyChildrenInOneFrame)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DestroyRootsWithRoutinesInOneFrame)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
