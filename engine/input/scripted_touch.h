#pragma once

#include "engine/input/input.h"

#include <functional>
#include <vector>

// Touch gestures played into an InputState, for headless runs and tests. Each queues what the next frame
// sees and calls `step` to run that frame; a `step` that runs nothing (a run that is stopping) leaves the
// touches queued.
void QueueScriptedTouch(InputState& input, int fingerId, TouchPhase phase, Vector2 position);
// Touch 0 begins at `at` in one frame and ends there in the next: two steps.
void ScriptedTap(InputState& input, Vector2 at, const std::function<void()>& step);
// Touch 0 begins at `from`, moves to `to` in `moves` equal steps of one frame each (at least one), and ends
// there in the frame after: moves + 2 steps.
void ScriptedDrag(InputState& input, Vector2 from, Vector2 to, long long moves, const std::function<void()>& step);
// Touch 0 begins on the first point and moves through each next one in `moves` equal frames in all, shared out
// over the legs by their order (each leg at least one frame, the last move of each landing on its point), and
// ends on the last point in the frame after. Fewer than two points: a tap where there is one, else nothing.
void ScriptedDragThrough(InputState& input, const std::vector<Vector2>& points, long long moves,
                         const std::function<void()>& step);
// Touch 0 begins at `at`, stays there `stillFrames` frames (Stationary), and ends there in the frame after:
// stillFrames + 2 steps.
void ScriptedHold(InputState& input, Vector2 at, long long stillFrames, const std::function<void()>& step);
