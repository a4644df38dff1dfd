/*
 * Holds small independent effects for the breakout scene, covering sound, camera, colour and
 * cleanup. Most respond to a collision or set themselves up at start. The music and the simple hit
 * sound follow the time scale, so slow motion lowers their pitch.
 */
#include "minigames/breakout/effects.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "minigames/breakout/game_break_manager.h"

void DropPowerUpOnHit::OnCollisionEnter(const Collision&) {
  if (GameBreakManager* game = GameBreakManager::instance->get()) game->SetCoin(1);
  Instantiate(effect_obj, transform()->position(), Quaternion::identity(), nullptr);
}

void PlaySoundOnHit_Simple::OnCollisionEnter(const Collision&) {
  AudioSource* source = GetComponent<AudioSource>();
  if (!source) return;
  source->SetPitch(Time::timeScale());
  if (Sound) source->PlayOneShot(Sound);
}

void PlaySoundOnHit_Pitch::OnCollisionEnter(const Collision&) {
  float& p = pitch.get();
  // The step comes before the sound, so the first hit plays at 1.05 with the defaults, and 1.28
  // would step to 1.33, pass 1.3 and return to 1. The shared pitch advances even when this object
  // has no audio source.
  p += PitchStep;
  if (p > MaxPitch) p = 1.0f;
  AudioSource* source = GetComponent<AudioSource>();
  if (!source) return;
  source->SetPitch(p);
  if (Sound) source->PlayOneShot(Sound, 1.0f);
}

void PlayMusic::Start() {
  _localAudio = GetComponent<AudioSource>();
  AudioSource* source = _localAudio.get();
  if (!source) return;
  source->SetLoop(true);
  source->SetClip(BackgroundMusic);
  source->Play();
}

void PlayMusic::Update() {
  if (AudioSource* source = _localAudio.get()) source->SetPitch(Time::timeScale());
}

void ScreenFlash::RegisterMethods(MethodTable& table) {
  table.Add("Flash", &ScreenFlash::Flash);
}

void ScreenFlash::Start() {
  // Read once at start, so a flash that interrupts another still restores the real background and
  // not the flash colour.
  if (Camera* cam = Camera::main()) originalColor_ = cam->backgroundColor();
}

void ScreenFlash::Flash() {
  // Ends a running flash first; two overlapping ones would mix their colour changes.
  StopAllCoroutines();
  StartCoroutine(Flashing());
}

Routine ScreenFlash::Flashing() {
  // Looks the camera up at every change, since the main camera may be gone or replaced during a
  // wait.
  auto paint = [](Color c) {
    if (Camera* cam = Camera::main()) cam->SetBackgroundColor(c);
  };
  paint(FlashColor);
  co_await WaitForSeconds{FlashDuration};
  paint(originalColor_);
  co_await WaitForSeconds{FlashDuration};
  paint(FlashColor);
  co_await WaitForSeconds{FlashDuration};
  paint(originalColor_);
}

void ScreenShaker::Start() { position_ = transform()->position(); }

// Velocity is updated first and the position uses the new value. With x = 1, no speed and a 0.02 s
// frame, the defaults give a velocity of -4 and x = 0.92. The position is written from the stored
// copy, so a move made by other code is overwritten.
void ScreenShaker::Update() {
  const float dt = Time::deltaTime();
  velocity_.x += (-Drag * velocity_.x - Elasticity * position_.x) * dt;
  velocity_.z += (-Drag * velocity_.z - Elasticity * position_.z) * dt;
  position_.x += velocity_.x * dt;
  position_.z += velocity_.z * dt;
  transform()->SetPosition(position_);
}

// Adds to the current velocity, so kicks in quick succession build up; the y part of power is
// ignored.
void ScreenShaker::Shake(Vector3 power) {
  velocity_.x += power.x;
  velocity_.z += power.z;
}

void RandomColor::Start() {
  Renderer* r = GetComponent<Renderer>();
  if (!r || !r->material()) return;
  // Separate initialisers fix the drawing order as red, green, blue; as constructor arguments the
  // order would be unspecified.
  const float red = Random::value(), green = Random::value(), blue = Random::value();
  r->material()->SetColor(Color(red, green, blue, 1.0f));
}

void partical_destory::Start() { Destroy(gameObject(), life_time); }
