/*
 * Plays scripted drags and holds against a bare InputState and compares the touch seen in every
 * frame with a full expected sequence. The gesture functions take a callback that they run once
 * per frame; here it calls BeginFrame, which makes the queued touch current, and then records its
 * phase and position. BeginFrame has to come before the reads, or they would show the frame
 * before.
 */
#include "engine/input/scripted_touch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What each frame of a gesture makes current, read right after the step.
struct Seen {
  TouchPhase phase;
  Vector2 position;
  bool operator==(const Seen&) const = default;
};

// Three moves split (30, 3) into steps of (10, 1). The Ended report repeats the target instead of
// moving further.
TEST(ScriptedTouch, ADragBeginsMovesInEqualStepsAndEndsOnItsTarget) {
  struct Case {
    long long moves;
    std::vector<Seen> frames;
  } cases[] = {
      {3, {{TouchPhase::Began, {0, 0}}, {TouchPhase::Moved, {10, 1}}, {TouchPhase::Moved, {20, 2}},
           {TouchPhase::Moved, {30, 3}}, {TouchPhase::Ended, {30, 3}}}},
      // No moves still moves once, so the target is reached before the touch ends.
      {0, {{TouchPhase::Began, {0, 0}}, {TouchPhase::Moved, {30, 3}}, {TouchPhase::Ended, {30, 3}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moves);
    InputState input;
    std::vector<Seen> seen;
    ScriptedDrag(input, Vector2(0, 0), Vector2(30, 3), c.moves, [&] {
      input.BeginFrame(0.1f);
      // A failed ASSERT leaves only this lambda, so the gesture runs on; the missing entry then
      // fails the comparison below as well.
      ASSERT_EQ(input.touchCount(), 1);
      seen.push_back({input.GetTouch(0).phase, input.GetTouch(0).position});
    });
    EXPECT_EQ(seen, c.frames);
  }
}

// The moves are shared out over the legs in order, each leg at least one, each leg's last move on its point.
TEST(ScriptedTouch, ADragThroughPointsVisitsEachOfThem) {
  const std::vector<Vector2> points = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
  // Four moves over three legs give the last leg the spare one, so it stops halfway at (5, 20).
  // With zero moves each leg still gets one, three in all.
  struct Case {
    long long moves;
    std::vector<Seen> frames;
  } cases[] = {
      {4, {{TouchPhase::Began, {0, 0}}, {TouchPhase::Moved, {10, 0}}, {TouchPhase::Moved, {10, 20}},
           {TouchPhase::Moved, {5, 20}}, {TouchPhase::Moved, {0, 20}}, {TouchPhase::Ended, {0, 20}}}},
      {0, {{TouchPhase::Began, {0, 0}}, {TouchPhase::Moved, {10, 0}}, {TouchPhase::Moved, {10, 20}},
           {TouchPhase::Moved, {0, 20}}, {TouchPhase::Ended, {0, 20}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moves);
    InputState input;
    std::vector<Seen> seen;
    ScriptedDragThrough(input, points, c.moves, [&] {
      input.BeginFrame(0.1f);
      ASSERT_EQ(input.touchCount(), 1);
      seen.push_back({input.GetTouch(0).phase, input.GetTouch(0).position});
    });
    EXPECT_EQ(seen, c.frames);
  }
}

TEST(ScriptedTouch, AHoldStaysStillForItsFramesAndEndsWhereItBegan) {
  for (const long long still : {0LL, 3LL}) {
    SCOPED_TRACE(still);
    InputState input;
    std::vector<Seen> seen;
    ScriptedHold(input, Vector2(5, 7), still, [&] {
      input.BeginFrame(0.1f);
      ASSERT_EQ(input.touchCount(), 1);
      seen.push_back({input.GetTouch(0).phase, input.GetTouch(0).position});
    });
    // The sequence has still + 2 entries: with 0 the touch ends in the frame after it began, with
    // 3 it lasts five frames.
    std::vector<Seen> expected{{TouchPhase::Began, {5, 7}}};
    for (long long i = 0; i < still; ++i) expected.push_back({TouchPhase::Stationary, {5, 7}});
    expected.push_back({TouchPhase::Ended, {5, 7}});
    EXPECT_EQ(seen, expected);
  }
}

}  // namespace
