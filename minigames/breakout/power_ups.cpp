/*
 * Drops power-ups at a steady speed and runs one effect when the paddle touches them. A trigger
 * contact starts the Pickup coroutine, which calls the virtual OnPickup and then disables the
 * collider and renderer instead of destroying the object. Step therefore goes on running after the
 * pickup, and the slow-motion coroutine depends on it for its clock.
 */
#include "minigames/breakout/power_ups.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "minigames/breakout/ball.h"

void PowerUpBase::Start() {
  if (AudioSource* source = GetComponent<AudioSource>()) source->SetPlayOnAwake(false);
}

void PowerUpBase::Step() {
  transform()->SetPosition(transform()->position() + Vector3(0.0f, 0.0f, -DropSpeed) * Time::deltaTime());
}

void PowerUpBase::OnTriggerEnter(Collider* other) { StartCoroutine(Pickup(other)); }

Routine PowerUpBase::Pickup(Handle<Collider> other) {
  if (!other || other->gameObject()->name() != "Paddle") co_return;
  OnPickup();
  if (Collider* c = GetComponent<Collider>()) c->SetEnabled(false);
  if (Renderer* r = GetComponent<Renderer>()) r->SetEnabled(false);
  float wait = 0.0f;
  if (AudioSource* source = GetComponent<AudioSource>()) {
    // The sound slows with the game: at a time scale of 0.5 it plays at half pitch.
    source->SetPitch(Time::timeScale());
    if (Sound) {
      source->PlayOneShot(Sound);
      wait = Sound->length();
    }
  }
  co_await WaitForSeconds{wait};
}

void ChangeSize::OnPickup() {
  PowerUpBase::OnPickup();
  Paddle* paddle = FindObjectOfType<Paddle>();
  if (!paddle) return;
  Transform* t = paddle->transform();
  // The limit applies to each axis by itself: x 0.5 with an increase of -0.3 gives 0.2, which is
  // raised to 0.4.
  t->SetLocalScale(Vector3::Max(t->localScale() + SizeIncrease, MinimalPaddleSize));
}

void ChangeSpeed::Step() {
  PowerUpBase::Step();
  // Real time is measured because the effect changes the time scale, and scaled frame time would
  // stretch its own phases.
  const float now = Time::realtimeSinceStartup();
  deltaTime_ = now - previousTime_;
  previousTime_ = now;
}

void ChangeSpeed::OnPickup() {
  PowerUpBase::OnPickup();
  // A pickup during a running effect is dropped; it neither queues nor extends that effect.
  if (!IsEffectAlreadyInProgress) StartCoroutine(Effect());
}

Routine ChangeSpeed::Effect() {
  IsEffectAlreadyInProgress = true;
  const float w = WantedTimeScale;
  for (float t = 0.0f; t < BeginLength;) {
    t += deltaTime_;
    // The default curve falls from 1 to 0, so the scale falls from 1 to w; halfway, with w at 0.5,
    // it is 0.5 + 0.5 * 0.5 = 0.75.
    Time::SetTimeScale(w + (1.0f - w) * BeginCurve.Evaluate(t / BeginLength));
    co_await WaitForNextFrame{};
  }
  for (float t = 0.0f; t < EffectLength;) {
    co_await WaitForNextFrame{};
    t += deltaTime_;
  }
  for (float t = 0.0f; t < EndLength;) {
    t += deltaTime_;
    Time::SetTimeScale(w + (1.0f - w) * EndCurve.Evaluate(t / EndLength));
    co_await WaitForNextFrame{};
  }
  IsEffectAlreadyInProgress = false;
}

void ExtraBall::OnPickup() {
  PowerUpBase::OnPickup();
  GameObject* go = Instantiate(BallPrefab, transform()->position(), Quaternion::identity(), nullptr);
  if (Ball* ball = go ? go->GetComponent<Ball>() : nullptr) ball->Launch();
}
