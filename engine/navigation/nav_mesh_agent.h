#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

class NavigationSystem;

// Walks its object in a straight line on the x-z plane toward a destination on the NavMesh, on scaled time
// in frame step 7 (NavigationSystem), turning about world up toward the direction of travel. A step that
// would leave the walkable area is not taken at all: position and rotation stay exactly as they were.
// Height is kept as it is. A disabled or stopped agent keeps its path but does not move.
class NavMeshAgent : public Behaviour {
 public:
  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped) { isStopped_ = stopped; }
  float speed() const { return speed_; }
  void SetSpeed(float speed);                // units per second, at least 0
  float angularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degreesPerSecond);  // at least 0

  Vector3 destination() const { return destination_; }
  // False, keeping the current path, when the point is off the walkable area.
  bool SetDestination(const Vector3& target);
  // Distance on the x-z plane to the destination; 0 without a path. The path ends on arrival.
  float remainingDistance() const;
  bool hasPath() const { return hasPath_; }
  // Of the last step; zero when the agent did not move.
  Vector3 velocity() const { return velocity_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class NavigationSystem;
  void Move(float dt, const NavigationSystem& nav);

  bool isStopped_ = false;
  float speed_ = 3.5f;
  float angularSpeed_ = 120.0f;
  Vector3 destination_;
  bool hasPath_ = false;
  Vector3 velocity_;
};
