#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/statics.h"
#include "engine/math/quaternion.h"

class UITweenPosition;
class UITweenRotation;

// The floating gift box. 5 s after the scene starts it resets: it slides in when a rewarded video is ready.
// From every reset on it rests 5 s and shakes 5 s, over and over. A tap on it (through the tap router) opens
// the gift's offer.
class TouchGift : public Behaviour {
 public:
  static inline StaticValue<Handle<TouchGift>> instace;

  Handle<UITweenRotation> animator;  // the shake, on the child "liwu"
  Quaternion _begin_roation;
  float time_add = 0.0f;
  bool is_shake = true;
  bool is_load_gift = true;

  void Awake() override;
  void Start() override;
  void Update() override;

  virtual void Click();
  void ResetPosition();

  static void RegisterMethods(MethodTable& t);

 private:
  void StartShake();
  void StopShake();
};
