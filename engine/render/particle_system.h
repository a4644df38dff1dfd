#pragma once

#include "engine/core/behaviour.h"

// An effect's particle emitter, kept as data: headless runs draw nothing, so playing only records
// that the effect runs and how often it was started.
class ParticleSystem : public Behaviour {
 public:
  // Starts the effect (over again when it runs) and counts the start.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  int playCount() const { return playCount_; }
  // Emits `count` particles at once (playing or not); counts below 1 emit nothing.
  void Emit(int count);
  // Particles emitted by Emit so far, and how many calls emitted some.
  int emittedCount() const { return emitted_; }
  int emitCalls() const { return emitCalls_; }

 private:
  bool playing_ = false;
  int playCount_ = 0;
  int emitted_ = 0;
  int emitCalls_ = 0;
};
