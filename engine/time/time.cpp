/*
 * Advances a world's clocks once per frame and serves readings from whichever world is current.
 * Inside a fixed step, deltaTime and time switch to the fixed values, so the same game code works
 * in both kinds of step.
 */
#include "engine/time/time.h"

#include "engine/core/world.h"

void TimeState::BeginFrame(float dt) {
  // Counted first, because the smoothing below recognises the first frame by the number 1.
  ++frameCount;
  unscaledDeltaTime = dt;
  deltaTime = dt * timeScale;
  unscaledTime += static_cast<double>(dt);
  time += static_cast<double>(deltaTime);
  // Exponential smoothing; the first frame starts the average at its own length.
  smoothDeltaTime = frameCount == 1 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2f;
}

namespace {
TimeState& T() { return World::Current().time(); }
}  // namespace

float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return T().smoothDeltaTime; }
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
double Time::timeAsDouble() { return T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  // Zero, negative and NaN lengths are ignored, keeping the old step.
  if (seconds > 0.0f) T().fixedDeltaTime = seconds;
}
std::int64_t Time::frameCount() { return T().frameCount; }
float Time::timeScale() { return T().timeScale; }
// A negative scale becomes 0, which stops scaled time while unscaled time runs on.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0.0f ? 0.0f : scale; }
