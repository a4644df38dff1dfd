/*
 * Plays one-finger gestures into an InputState by queuing a touch and then calling step, so that
 * each queued phase gets its own frame. Every gesture opens with Began and closes with Ended on
 * finger 0. The drag is a path of two points, and a path of one point becomes a tap.
 */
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
  ScriptedDragThrough(input, {from, to}, moves, step);
}

void ScriptedDragThrough(InputState& input, const std::vector<Vector2>& points, long long moves,
                         const std::function<void()>& step) {
  if (points.empty()) return;
  if (points.size() == 1) return ScriptedTap(input, points[0], step);
  const long long legs = static_cast<long long>(points.size()) - 1;
  // Raises moves to one per leg; with fewer, a leg could get no frames and its end point would be
  // skipped.
  moves = std::max(moves, legs);
  QueueScriptedTouch(input, 0, TouchPhase::Began, points[0]);
  step();
  for (long long leg = 0; leg < legs; ++leg) {
    const Vector2 from = points[static_cast<std::size_t>(leg)], to = points[static_cast<std::size_t>(leg + 1)];
    // Differences of running totals lose nothing to integer division: 5 moves over 2 legs give 2
    // and then 5 - 2 = 3.
    const long long n = moves * (leg + 1) / legs - moves * leg / legs;
    // Starts at 1 because the leg's first point was already sent.
    for (long long i = 1; i <= n; ++i) {
      const double t = static_cast<double>(i) / static_cast<double>(n);
      const Vector2 at(static_cast<float>(from.x + (static_cast<double>(to.x) - from.x) * t),
                       static_cast<float>(from.y + (static_cast<double>(to.y) - from.y) * t));
      QueueScriptedTouch(input, 0, TouchPhase::Moved, at);
      step();
    }
  }
  QueueScriptedTouch(input, 0, TouchPhase::Ended, points.back());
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
