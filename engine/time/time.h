#pragma once

#include <cstdint>

// The clocks of one world. They accumulate in double precision and are read as floats.
struct TimeState {
  std::int64_t frameCount = 0;
  double time = 0.0;          // scaled game time
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float smoothDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  bool inFixedStep = false;
  double fixedAccumulator = 0.0;

  // Samples a frame of `dt` seconds of real time (step 1 of the frame).
  void BeginFrame(float dt);
};

// Static facade over the current world's clocks.
class Time {
 public:
  // Inside FixedUpdate this is the fixed step, as component code expects.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float smoothDeltaTime();
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static float fixedTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static std::int64_t frameCount();
  // Shared by every scene; survives scene loads.
  static float timeScale();
  static void SetTimeScale(float scale);
};
