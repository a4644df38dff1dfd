/*
 * Moves decorative objects, the camera rig and scrolling textures, each behaviour working on its
 * own object. Birds and swarms compute a sine offset and add only its change since the last step
 * to their position. That way the bobbing adds to movement from a parent instead of overwriting
 * it. Start must record the first offset before any step uses the difference.
 */
#include "minigames/breakout/scenery.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/debug/log.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/random/random.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"

#include <cmath>
#include <string>

namespace {

float SinDeg(float degrees) { return std::sin(degrees * Mathf::Deg2Rad); }

}  // namespace

Vector3 Bird::Offset() const {
  return Vector3(SinDeg(angleX_) * amplitudeX, SinDeg(angleY_) * amplitudeY, SinDeg(angleZ_) * amplitudeZ);
}

void Bird::Start() {
  anim_ = GetComponent<Animator>();
  // A random phase on each axis keeps birds from bobbing in unison.
  angleX_ = static_cast<float>(Random::Range(0, 360));
  angleY_ = static_cast<float>(Random::Range(0, 360));
  angleZ_ = static_cast<float>(Random::Range(0, 360));
  // Without this the first step would apply the whole starting offset and the bird would jump.
  lastPosition_ = Offset();
}

void Bird::OnAnimatorMove() {
  if (Animator* a = anim_.get()) {
    if (a->GetCurrentAnimatorStateInfo(0).name != "NewAnim") {
      // The flag allows one pick per visit to "NewAnim". It starts false, so nothing is picked
      // until another state has been seen.
      canChangeAnim_ = true;
    } else if (canChangeAnim_) {
      // The upper bound of an integer draw is exclusive, so n runs from 0 to animCount.
      const int n = Random::Range(0, animCount + 1);
      a->SetInteger("AnimNum", n);
      canChangeAnim_ = false;
      Debug::Log("Bird anim: " + std::to_string(n));
    }
  }
  const Vector3 offset = Offset();
  transform()->SetPosition(transform()->position() + (offset - lastPosition_));
  lastPosition_ = offset;
  const float dt = Time::deltaTime();
  // The target lies exactly one step ahead, so a positive speed advances the angle by that step:
  // 90 degrees a second over 0.02 seconds adds 1.8.
  angleX_ = Mathf::MoveTowardsAngle(angleX_, angleX_ + speedX * dt, speedX * dt);
  angleY_ = Mathf::MoveTowardsAngle(angleY_, angleY_ + speedY * dt, speedY * dt);
  angleZ_ = Mathf::MoveTowardsAngle(angleZ_, angleZ_ + speedZ * dt, speedZ * dt);
}

Vector3 Swarm::Offset() const { return Vector3(0.0f, SinDeg(angle_) * amplitude, 0.0f); }

void Swarm::Start() {
  angle_ = Random::Range(0.0f, 360.0f);
  lastPosition_ = Offset();
  Transform* t = transform();
  // The draws are in units of birdsDistance and are scaled back below: radius 10 and distance 2
  // give a reach of 5 and offsets from 0 to 10. A distance of 0 or less puts every bird at the
  // swarm's own position.
  const float reach = birdsDistance > 0.0f ? swarmRadius / birdsDistance : 0.0f;
  for (int i = 0; i < birdsCount; ++i) {
    const float a = Random::Range(0.0f, reach), b = Random::Range(0.0f, reach), c = Random::Range(0.0f, reach);
    const Vector3 at = t->position() + Vector3(a * birdsDistance, b * birdsDistance, c * birdsDistance);
    // The swarm is the parent, so its bobbing carries the birds along.
    Instantiate(bird, at, t->rotation(), t);
  }
}

void Swarm::FixedUpdate() {
  const Vector3 offset = Offset();
  transform()->SetPosition(transform()->position() + (offset - lastPosition_));
  lastPosition_ = offset;
  angle_ += speed * Time::fixedDeltaTime();
}

void SwarmCenter::Start() { transform()->Rotate(Vector3(0.0f, Random::Range(0.0f, 360.0f), 0.0f)); }

void SwarmCenter::Update() { transform()->Rotate(Vector3(0.0f, speed * Time::deltaTime(), 0.0f)); }

void CameraBehaviors::Update() {
  dest_speedX = Input::GetAxis("Horizontal");
  dest_speedZ = Input::GetAxis("Vertical");
  // This is the share of the remaining gap closed each frame: at 0.1 with full input, speedX goes
  // 0, 0.1, 0.19.
  const float blend = Mathf::Clamp01(breakSpeed);
  speedX = Mathf::Clamp(speedX + (dest_speedX - speedX) * blend, -maxSpeed, maxSpeed);
  speedZ = speedZ + (dest_speedZ - speedZ) * blend;
  Vector3 p = transform()->position();
  float x, z;
  if (!InvertX) {
    x = p.x + speedX;
    if (x < BoundLeft) x = BoundLeft;
    if (x > BoundRight) x = BoundRight;
  } else {
    // Inverting also swaps the roles of the bounds: BoundLeft becomes the upper limit and
    // BoundRight the lower, as with 5 and -5.
    x = p.x - speedX;
    if (x > BoundLeft) x = BoundLeft;
    if (x < BoundRight) x = BoundRight;
  }
  if (!InvertZ) {
    z = p.z + speedZ;
    // BoundTop is the smaller z here and the larger one when InvertZ is set.
    if (z < BoundTop) z = BoundTop;
    if (z > BoundBottom) z = BoundBottom;
  } else {
    z = p.z - speedZ;
    if (z > BoundTop) z = BoundTop;
    if (z < BoundBottom) z = BoundBottom;
  }
  transform()->SetPosition(Vector3(x, p.y, z));
}

void ScrollingUVs::LateUpdate() {
  // The offset advances before the renderer is checked, so a hidden object reappears with its
  // scroll already moved on.
  uvOffset_ = uvOffset_ + uvAnimationRate * Time::deltaTime();
  Renderer* r = GetComponent<Renderer>();
  if (!r || !r->enabled()) return;
  const auto& list = r->materials();
  if (materialIndex < 0 || materialIndex >= static_cast<int>(list.size()) || !list[materialIndex]) return;
  list[materialIndex]->SetTextureOffset(textureName, uvOffset_);
  if (ScrollBump) list[materialIndex]->SetTextureOffset(bumpName, uvOffset_);
}
