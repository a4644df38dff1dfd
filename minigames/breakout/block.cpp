/*
 * Handles a block's life from hit to removal, together with the combo kept in GameBreakManager's
 * statics. A hit scores and raises the combo, then waits for the wobble before the block drops or
 * hides. Contact with an EmitParticlesOnHit object sets the combo back.
 */
#include "minigames/breakout/block.h"

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "minigames/breakout/game_break_manager.h"

void Block::Update() {
  if (velocity_ == Vector3::zero()) return;
  transform()->SetPosition(transform()->position() + velocity_ * Time::deltaTime());
}

void Block::OnCollisionExit(const Collision& collision) { StartCoroutine(Hit(collision.relativeVelocity)); }

Routine Block::Hit(Vector3 relativeVelocity) {
  // After a combo reset, successive blocks score 5, 5, 10, 15: the first takes the flat value, and
  // the later ones multiply the count before it is raised.
  const int points = GameBreakManager::is_touched ? GameBreakManager::touch_count * 5 : 5;
  if (GameBreakManager* game = GameBreakManager::instance->get()) game->SetScore(points);
  ++GameBreakManager::touch_count;
  GameBreakManager::is_touched = true;
  // Disabled before the wait, so the ball cannot strike the block again while it wobbles.
  if (Collider* c = GetComponent<Collider>()) c->SetEnabled(false);
  float wait = 0.0f;
  if (Animation* anim = GetComponent<Animation>()) {
    anim->Play();
    // Without an Animation or the "Woggle" clip the wait stays 0.
    if (const AnimationClip* clip = anim->GetClip("Woggle")) wait = clip->length;
  }
  co_await WaitForSeconds{wait};
  if (FallDown) {
    // A nonzero velocity is what makes Update start moving the block.
    velocity_ = relativeVelocity * Random::Range(1.0f, 2.0f) + Vector3(0.0f, 0.0f, -30.0f);
  } else if (Renderer* r = GetComponent<Renderer>()) {
    r->SetEnabled(false);
  }
}

// The manager's win check reads this flag, so a falling block holds up the win until it is out of
// view.
void Block::OnBecameInvisible() { BlockIsDestroyed = true; }

void EmitParticlesOnHit::OnCollisionEnter(const Collision&) {
  if (ParticleSystem* p = GetComponent<ParticleSystem>()) p->Emit(NumberOfParticles);
  GameBreakManager::touch_count = 0;
  GameBreakManager::is_touched = false;
}
