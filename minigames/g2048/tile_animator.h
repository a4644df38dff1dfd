#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

// A 2048 tile's slide to its new cell and its growth when it appears.
class TileAnimator : public Behaviour {
 public:
  static constexpr float kSlideTime = 0.05f;
  static constexpr float kEntryTime = 0.4f;

  Vector3 oldPosition;
  Vector3 newPosition;
  bool isAnimationFinished = true;

  void Awake() override;

  void setPosition(Vector3 sourcePosition, Vector3 targetPosition);
  // Slides to newPosition when it differs from oldPosition; reports finished when the slide lands.
  void animatePositionChange();
  void animationFinished();
  bool isFinished() const { return isAnimationFinished; }
  // Grows to (1, 1, 0.1), overshooting a little.
  void entryAnimation();

  static void RegisterMethods(MethodTable& t);
};
