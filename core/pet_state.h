#pragma once

#include "engine/core/behaviour.h"

class GLAniController;

// One cat's behaviour state. The switching of components, animation set, camera and panels by state comes
// with the animation layer; for now the state is only recorded.
class PetState : public Behaviour {
 public:
  enum class EnumStatus { None = 0, DEFAULT = 1, HAPPY = 2, EAT = 3, SLEEP = 4 };

  EnumStatus _CurrentStatus = EnumStatus::DEFAULT;

  void ChangePetState(EnumStatus state) { _CurrentStatus = state; }
  void ChangeToSleep() {}
  void ChangeToAwake() {}
  void ChangeToPetEat() {}
  GLAniController* GetAniamtion() const { return nullptr; }
};
