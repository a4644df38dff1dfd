#pragma once

#include "content/levels/draw_line_levels.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "minigames/drawline/game_manager.h"
#include "minigames/drawline/grid_cell.h"
#include "minigames/drawline/line.h"
#include "minigames/game_draw_line_data.h"
#include "tests/minigames/minigame_fixture.h"

#include <vector>

// The draw-line scene entered at a chosen mission and level, and a finger that drags through cells.
class DrawLineTest : public MiniGameTest {
 public:
  using Path = std::vector<int>;

  static GridCell* Cell(int i) { return GameManager::gridCells->at(static_cast<std::size_t>(i)).get(); }
  static Line* LineOf(int pair) { return GameManager::gridLines->at(static_cast<std::size_t>(pair)).get(); }

 protected:
  // Enters "GameDrawLine" at mission index `mission` (0 to 3), level `level` (from 1).
  GameManager* Open(int mission = 0, int level = 1) {
    GameDrawLineData::Current_Big_Level = mission;
    GameDrawLineData::Wantlevel_id = level;
    Start("GameDrawLine");
    return Find<GameManager>();
  }
  static Vector3 ScreenOf(int cell) { return Camera::main()->WorldToScreenPoint(Cell(cell)->transform()->position()); }

  // The finger goes down on the first cell, moves one cell a frame and, with `release`, lifts on the last.
  void Drag(const Path& cells, bool release = true) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const Vector3 p = ScreenOf(cells[i]);
      QueueTouch(0, i == 0 ? TouchPhase::Began : TouchPhase::Moved, p.x, p.y);
      Step(1, dragDt);
    }
    if (release) Lift(cells.back());
  }
  // The finger, already down, moves on to `cell`.
  void Move(int cell) {
    const Vector3 p = ScreenOf(cell);
    QueueTouch(0, TouchPhase::Moved, p.x, p.y);
    Step(1, dragDt);
  }
  void Lift(int cell) {
    const Vector3 p = ScreenOf(cell);
    QueueTouch(0, TouchPhase::Ended, p.x, p.y);
    Step(1, dragDt);
  }
  // Joins every pair of the level being played along its designed path.
  void Solve(int mission, int level) {
    for (const Path& path : DrawLineMissions()[static_cast<std::size_t>(mission)].solutions[static_cast<std::size_t>(level - 1)])
      Drag(path);
  }
  float dragDt = kDt;  // the frame time of a finger's frames

  // A finger taps the canvas button of that name.
  void Press(const char* name) {
    const Rect r = GameObject::Find(name)->GetComponent<RectTransform>()->screenRect();
    Tap(r.center().x, r.center().y);
  }
  // Lets the reload after a win finish.
  void Reloaded() { Step(5); }
};
