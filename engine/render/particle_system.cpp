#include "engine/render/particle_system.h"

void ParticleSystem::Play() {
  playing_ = true;
  ++playCount_;
}

void ParticleSystem::Stop() { playing_ = false; }
