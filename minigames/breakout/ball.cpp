/*
 * Moves the breakout ball and paddle. Both turn the pointer into a point at their own height by
 * casting a camera ray onto a horizontal plane. The ball uses that point once, for its launch, and
 * afterwards corrects its own velocity each frame.
 */
#include "minigames/breakout/ball.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"

#include <cmath>

bool RayMeetsLevel(const Ray& ray, float y, Vector3& hit) {
  const float d = ray.direction.y;
  // A nearly level ray would divide by almost zero. Otherwise, from height 10 with a y direction
  // of -0.5, level 0 is met at t = 20.
  if (std::fabs(d) < 1e-8f) return false;
  const float t = (y - ray.origin.y) / d;
  if (t < 0.0f) return false;
  hit = ray.GetPoint(t);
  return true;
}

void Ball::Launch() {
  Rigidbody* body = GetComponent<Rigidbody>();
  const Vector3 at = transform()->position();
  // This random direction stays in use when there is no main camera or the ray misses the ball's
  // level.
  Vector3 d(Random::Range(-1.0f, 1.0f), 0.0f, std::fabs(Random::Range(0.0f, 1.0f)));
  Vector3 hit;
  if (Camera* cam = Camera::main(); cam && RayMeetsLevel(cam->ScreenPointToRay(Input::mousePosition()), at.y, hit)) {
    d = Vector3(hit.x - at.x, 0.0f, hit.z - at.z);
  }
  Vector3 v = d.normalized() * MinimumSpeed;
  // A pointer behind the ball is mirrored forward: an offset of (3, 0, -4) at speed 25 gives (15,
  // 0, -20), which becomes (15, 0, 20).
  v.z = std::fabs(v.z);
  if (body) body->SetVelocity(v);
  hasBeenLaunched_ = true;
}

void Ball::Update() {
  if (!hasBeenLaunched_) return;
  Rigidbody* body = GetComponent<Rigidbody>();
  if (!body) return;
  const Vector3 v = body->velocity();
  const float s = v.magnitude();
  Vector3 u = v.normalized();
  // Too flat a direction becomes 0.1 along z and 0.9 along x with the default share, keeping the
  // signs. That vector is about 0.906 long, so a flat speed of 27 drops to about 24.4 and the next
  // frame's clamp lifts it to 25.
  if (-MinimumVerticalMovement < u.z && u.z < MinimumVerticalMovement) {
    u.z = u.z < 0.0f ? -MinimumVerticalMovement : MinimumVerticalMovement;
    u.x = u.x < 0.0f ? MinimumVerticalMovement - 1.0f : 1.0f - MinimumVerticalMovement;
    body->SetVelocity(u * s);
  }
  if (s < MinimumSpeed || s > MaximumSpeed) body->SetVelocity(u * Mathf::Clamp(s, MinimumSpeed, MaximumSpeed));
}

void Ball::OnTriggerEnter(Collider* other) {
  // GameBreakManager looks for a remaining Ball while playing, so destroying the last one loses
  // the game.
  if (other && other->gameObject()->name() == "Bottom") Destroy(gameObject());
}

void Paddle::Update() {
  if (Input::GetMouseButton(0) && !isFirstTap_) {
    Transform* t = transform();
    Vector3 p = t->position();
    Vector3 hit;
    if (Camera* cam = Camera::main(); cam && RayMeetsLevel(cam->ScreenPointToRay(Input::mousePosition()), p.y, hit)) {
      p.x = hit.x;
      if (std::fabs(p.x) > freedom) p.x = Mathf::Clamp(p.x, -freedom, freedom);
      t->SetPosition(p);
    }
  }
  // Cleared on release, after the movement check, so the whole first press leaves the paddle
  // still.
  if (Input::GetMouseButtonUp(0) && isFirstTap_) isFirstTap_ = false;
}
