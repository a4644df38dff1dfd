#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

class Animator;
class Cat5_AI;
class GLAniController;
class NavMeshAgent;
class PetData;
class PetMove;
class PetTouch;
class RepeatStateMachine;

// One cat's behaviour state. Each state switches the cat's own components, its animation controller, the
// follow camera's anchor, the state panels and the cat's sphere colliders; every frame it chooses the
// selected cat's walking, sleeping or idle animation.
class PetState : public Behaviour {
 public:
  enum class EnumStatus { None = 0, DEFAULT = 1, HAPPY = 2, EAT = 3, SLEEP = 4 };

  Handle<Cat5_AI> _cat_ai;
  Handle<PetMove> _pet_move;
  Handle<PetTouch> _pet_touch;
  Handle<GLAniController> _anictl;
  Handle<PetData> _petdata;
  Handle<NavMeshAgent> _nav_maesh;
  Handle<RepeatStateMachine> repeat;
  Handle<Animator> _animator;
  EnumStatus _CurrentStatus = EnumStatus::DEFAULT;

  void Awake() override;
  void Update() override;

  void ChangePetState(EnumStatus state);
  void ChangeToSleep();
  void ChangeToAwake();
  void ChangeToPetEat();
  bool GetIsSleep() const;
  GLAniController* GetAniamtion() const;
  void SelectThisPet() { ChangePetState(EnumStatus::DEFAULT); }
  void UnSelectThisPet() { ChangePetState(EnumStatus::None); }

  // Every sphere collider of the cat: enabled := on; a trigger only in the yard scene.
  void ChangeCollderVisible(bool on);
  // The animation choice of the selected cat: walking and running, else a sleeping idle, else an idle
  // once the current animation has played through.
  void PrcoessAniCtl();

 private:
  void Face();
  void PlaceCamera(const Vector3& offset, const Vector3& cameraEuler);
};
