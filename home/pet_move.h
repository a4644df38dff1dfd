#pragma once

#include "engine/core/behaviour.h"

// Joystick walking of the selected cat. It does not move the cat: it carries the run and walk flags its
// worker reports, which the cat's animation choice reads.
class PetMove : public Behaviour {
 public:
  struct UnderTheHood {
    bool is_run = false;
    bool is_walk = false;
  };

  UnderTheHood under_the_hood;

  bool GetIsRun() const { return under_the_hood.is_run; }
  bool GetIsWalk() const { return under_the_hood.is_walk; }
};
