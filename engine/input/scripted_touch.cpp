#include "engine/input/scripted_touch.h"

#include <algorithm>

void QueueScriptedTouch(InputState& input, int fingerId, TouchPhase phase, Vector2 position) {
  Touch t;
  t.fingerId = fingerId;
  t.phase = phase;
  t.position = position;
  input.QueueTouch(t);
}

void ScriptedTap(InputState& input, Vector2 at, const std::function<void()>& step) {
  QueueScriptedTouch(input, 0, TouchPhase::Began, at);
  step();
  QueueScriptedTouch(input, 0, TouchPhase::Ended, at);
  step();
}

void ScriptedDrag(InputState& input, Vector2 from, Vector2 to, long long moves, const std::function<void()>& step) {
  moves = std::max(1LL, moves);
  QueueScriptedTouch(input, 0, TouchPhase::Began, from);
  step();
  for (long long i = 1; i <= moves; ++i) {
    // In double, so the last move lands exactly on `to`.
    const double t = static_cast<double>(i) / static_cast<double>(moves);
    const Vector2 at(static_cast<float>(from.x + (static_cast<double>(to.x) - from.x) * t),
                     static_cast<float>(from.y + (static_cast<double>(to.y) - from.y) * t));
    QueueScriptedTouch(input, 0, TouchPhase::Moved, at);
    step();
  }
  QueueScriptedTouch(input, 0, TouchPhase::Ended, to);
  step();
}

void ScriptedHold(InputState& input, Vector2 at, long long stillFrames, const std::function<void()>& step) {
  QueueScriptedTouch(input, 0, TouchPhase::Began, at);
  step();
  for (long long i = 0; i < stillFrames; ++i) {
    QueueScriptedTouch(input, 0, TouchPhase::Stationary, at);
    step();
  }
  QueueScriptedTouch(input, 0, TouchPhase::Ended, at);
  step();
}
