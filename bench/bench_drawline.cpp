#include "content/content.h"
#include "content/scenes/home_scenes.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/input/scripted_touch.h"
#include "engine/render/camera.h"
#include "minigames/drawline/game_manager.h"
#include "minigames/drawline/grid_cell.h"
#include "minigames/game_draw_line_data.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kDt = 1.0f / 60.0f;

void Enter(World& world) {
  world.LoadSceneNow("GameDrawLine");
  world.Step(kDt);
}

// The draw-line scene at the first level of the 8 x 8 mission.
template <class Measure>
void EightByEight(Measure&& measure) {
  ResetProcessState();
  RegisterGameContent();
  {
    World world;
    MakePersistentManagers();
    GameDrawLineData::Current_Big_Level = 3;
    Enter(world);
    measure(world);
  }
  ResetProcessState();
}

Vector2 ScreenOf(int cell) {
  const Vector3 p = Camera::main()->WorldToScreenPoint(GameManager::gridCells.get()[static_cast<std::size_t>(cell)]->transform()->position());
  return Vector2(p.x, p.y);
}

// Building the level again: the old cells and lines marked to go, 64 cells, 4 pairs with their dots and lines.
// The frame that removes the old ones is not timed.
void BM_DrawLineBuild8x8Level(benchmark::State& state) {
  EightByEight([&](World& world) {
    GameManager& game = *world.FindObjectOfType<GameManager>();
    for (auto _ : state) {
      game.CreateNewLevel();
      state.PauseTiming();
      world.Step(1.0f / 60.0f);
      state.ResumeTiming();
    }
  });
}
BENCHMARK(BM_DrawLineBuild8x8Level)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// One frame of a drag on that board: the finger, down on the first dot, goes back and forth between the next two
// cells of its row, so every frame adds a line piece or cuts one away and plays a step's sound. Every 10 s the
// level is entered again, untimed, before its countdown runs out.
void BM_DrawLineDragFrame8x8(benchmark::State& state) {
  EightByEight([&](World& world) {
    InputState& input = world.input();
    const auto press = [&] {
      QueueScriptedTouch(input, 0, TouchPhase::Began, ScreenOf(0));
      world.Step(kDt);
      QueueScriptedTouch(input, 0, TouchPhase::Moved, ScreenOf(1));
      world.Step(kDt);
    };
    press();
    const Vector2 a = ScreenOf(1), b = ScreenOf(2);
    long long frame = 0;
    for (auto _ : state) {
      QueueScriptedTouch(input, 0, TouchPhase::Moved, ++frame % 2 ? b : a);
      world.Step(kDt);
      if (frame % 600 == 0) {
        state.PauseTiming();
        if (!world.FindObjectOfType<GameManager>()->clickMoving) state.SkipWithError("the drag did not hold");
        Enter(world);
        press();
        state.ResumeTiming();
      }
    }
  });
}
BENCHMARK(BM_DrawLineDragFrame8x8)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
