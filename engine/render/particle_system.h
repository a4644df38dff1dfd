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

 private:
  bool playing_ = false;
  int playCount_ = 0;
};
