#pragma once

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/debug/log.h"
#include "engine/input/input.h"
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A fresh headless world per test: process state reset, the log captured, in-memory
// preferences, a fixed device clock and random seed; helpers step frames and script input.
class HeadlessTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  World& world() { return *world_; }
  // Runs `frames` frames of `dt` seconds.
  void Step(int frames = 1, float dt = kDt);
  // Runs frames of `dt` until at least `seconds` have passed.
  void Advance(float seconds, float dt = kDt);

  // Touch 0 begins at (x, y) in the next frame and ends there in the frame after; runs both frames.
  void Tap(float x, float y);
  // Queues one raw touch for the next frame (nothing runs).
  void QueueTouch(int fingerId, TouchPhase phase, float x, float y);
  void KeyDown(KeyCode key) { world_->input().QueueKeyDown(key); }
  void KeyUp(KeyCode key) { world_->input().QueueKeyUp(key); }
  void SetClock(const DateTime& now);
  void Seed(unsigned seed);

  // The captured log as "level text" lines.
  std::vector<std::string> LogLines() const;
  bool Logged(LogLevel level, const std::string& text) const { return Debug::Contains(level, text); }

 private:
  std::unique_ptr<World> world_;
};
