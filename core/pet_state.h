#pragma once

#include "engine/core/behaviour.h"

// One cat's behaviour state. The states themselves come with the cat's state machine; the
// enumeration is what other parts keep across scenes.
class PetState : public Behaviour {
 public:
  enum class EnumStatus { None = 0, DEFAULT = 1, HAPPY = 2, EAT = 3, SLEEP = 4 };
};
