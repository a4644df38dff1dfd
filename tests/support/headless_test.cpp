/*
 * Builds a World for each test between two resets of the process-wide state, and moves it forward
 * only when a helper calls its Step.
 */
#include "tests/support/headless_test.h"

#include "engine/input/scripted_touch.h"
#include "engine/random/random.h"
#include "engine/time/device_clock.h"

void HeadlessTest::SetUp() {
  ResetProcessState();
  world_ = std::make_unique<World>();
}

void HeadlessTest::TearDown() {
  // The world goes first, so whatever its destruction leaves in process state is wiped by the
  // reset.
  world_.reset();
  ResetProcessState();
}

void HeadlessTest::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) world_->Step(dt);
}

void HeadlessTest::Advance(float seconds, float dt) {
  // Summed in double to keep rounding small, then compared as float: 1.0f at the default dt takes
  // 60 frames. Zero seconds runs none, and dt must be positive for the loop to end.
  double elapsed = 0.0;
  while (static_cast<float>(elapsed) < seconds) {
    world_->Step(dt);
    elapsed += dt;
  }
}

void HeadlessTest::QueueTouch(int fingerId, TouchPhase phase, float x, float y) {
  QueueScriptedTouch(world_->input(), fingerId, phase, Vector2(x, y));
}

void HeadlessTest::Tap(float x, float y) { ScriptedTap(world_->input(), Vector2(x, y), [this] { Step(); }); }

void HeadlessTest::SetClock(const DateTime& now) { DeviceClock::Set(now); }
void HeadlessTest::Seed(unsigned seed) { Random::InitState(seed); }

std::vector<std::string> HeadlessTest::LogLines() const {
  std::vector<std::string> out;
  for (const auto& e : Debug::Entries()) out.push_back(std::string(LogLevelName(e.level)) + " " + e.text);
  return out;
}
