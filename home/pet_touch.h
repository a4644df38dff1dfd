#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

#include <string>

class GLAniController;
class PetData;
class PetState;

// The selected cat's reactions to the finger: a tap on one of its four body parts plays that part's
// reaction 0.2 s after the last tap of a burst; a swipe of 25 px or more that did not begin on a part plays
// a hit reaction by its direction. Each reaction is an animation request, a sound and +5 mood for the
// selected cat. The behaviour states switch the component on and off.
class PetTouch : public Behaviour {
 public:
  Handle<PetState> _petstate;
  Handle<PetData> _petdata;
  Handle<GLAniController> _anictl;
  // The object names of the part colliders on the cat's model.
  const std::string _pet_heard = "neko:cl_Head";
  const std::string _pet_body = "neko:Hips";
  const std::string _pet_left_foot = "neko:cl_LeftHand";
  const std::string _pet_right_foot = "neko:cl_RightHand";
  bool touch_is_pet = false;
  Vector3 _begin_point;
  int heardtap_count = 0;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  bool CheckCanTouch() const;
  void TouchBegin(const Vector3& position);
  void TouchMove(const Vector3& position);
  void TouchEnd(const Vector3& position);
  void StopHeardIEnumerator();
  Routine CheckIsDoubleOrOneClick(std::string part);
  void TouchDoubleClick(const std::string& part);
  void TouchOneClick(const std::string& part);
  // Animation request, then the mood rise and the sound in the order the caller gives.
  void Animate(const char* trigger);

  Coroutine heard_routine_;
  // The current touch's beginning was seen: not over a widget, not while asleep or walking, and not
  // before the component was switched on.
  bool begin_seen_ = false;
};
