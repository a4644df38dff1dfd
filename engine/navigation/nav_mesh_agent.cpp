/*
 * Walks an agent in a straight line over the x-z plane towards its destination, turning it about
 * the up axis as it goes. Awake registers it with its world's NavigationSystem and OnDestroy
 * removes it. SetDestination starts a path, and Move advances it by one time step until arrival
 * clears hasPath_.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/game_object.h"
#include "engine/math/heading.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_system.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRadToDeg = Mathf::Rad2Deg;

// Negative and NaN settings become 0, so Move cannot get a backward step from them.
float NonNegative(float v) { return std::isnan(v) ? 0.0f : std::max(0.0f, v); }

}  // namespace

void NavMeshAgent::SetSpeed(float speed) { speed_ = NonNegative(speed); }
void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = NonNegative(degreesPerSecond); }

bool NavMeshAgent::SetDestination(const Vector3& target) {
  // A refused target leaves the earlier destination and path in force.
  if (!NavMesh::IsWalkable(target)) return false;
  destination_ = target;
  hasPath_ = true;
  return true;
}

float NavMeshAgent::remainingDistance() const {
  if (!hasPath_) return 0.0f;
  const Vector3 p = transform()->position();
  return std::hypot(destination_.x - p.x, destination_.z - p.z);
}

void NavMeshAgent::Awake() { gameObject()->world().System<NavigationSystem>().Add(this); }

void NavMeshAgent::OnDestroy() { gameObject()->world().System<NavigationSystem>().Remove(this); }

void NavMeshAgent::Move(float dt, const NavigationSystem& nav) {
  // Cleared first, so every early return below reports an agent at rest.
  velocity_ = Vector3::zero();
  // Written as a negation so that a NaN dt is rejected too.
  if (!hasPath_ || isStopped_ || !(dt > 0.0f)) return;
  Transform* t = transform();
  const Vector3 from = t->position();
  const float dx = destination_.x - from.x;
  const float dz = destination_.z - from.z;
  const float distance = std::hypot(dx, dz);
  if (distance == 0.0f) {
    hasPath_ = false;
    return;
  }
  const float step = speed_ * dt;
  if (step <= 0.0f) return;
  const bool arrives = distance <= step;
  // The last step lands exactly on the destination instead of overshooting. Height stays as it
  // was.
  const Vector3 to = arrives ? Vector3(destination_.x, from.y, destination_.z)
                             : Vector3(from.x + dx / distance * step, from.y, from.z + dz / distance * step);
  // The path is kept, so the next call tries again.
  if (!nav.IsWalkable(to.x, to.z)) return;

  const float yaw = HeadingDegrees(t->rotation());
  // atan2(dx, dz) is 0 along forward and 90 along right. The remainder picks the shorter way
  // round: heading for 170 from -170 gives 340, which becomes -20.
  float turn = std::remainder(std::atan2(dx, dz) * kRadToDeg - yaw, 360.0f);
  // At 120 degrees per second and dt = 0.1 the turn is limited to 12 degrees. The position still
  // takes its full step, whatever the facing.
  const float maxTurn = angularSpeed_ * dt;
  turn = std::clamp(turn, -maxTurn, maxTurn);
  // Rebuilt from yaw alone, so any tilt is dropped whenever the agent turns.
  if (turn != 0.0f) t->SetRotation(Quaternion::AngleAxis(yaw + turn, Vector3::up()));
  t->SetPosition(to);
  velocity_ = (to - from) / dt;
  if (arrives) hasPath_ = false;
}
