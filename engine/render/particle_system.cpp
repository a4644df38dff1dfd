/*
 * Counts starts and emissions; Stop clears only the playing flag, so the totals carry on across
 * restarts.
 */
#include "engine/render/particle_system.h"

void ParticleSystem::Play() {
  playing_ = true;
  ++playCount_;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Emit(int count) {
  if (count < 1) return;
  emitted_ += count;
  ++emitCalls_;
}
