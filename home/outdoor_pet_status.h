/*
 * Gives other code one shared handle, set in Awake, through which the frisbee and its shadow are
 * switched as a pair.
 */
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"

// The yard's holder of the frisbee and its shadow.
class OutdoorPetStatus : public Behaviour {
 public:
  static inline StaticValue<Handle<OutdoorPetStatus>> instance;

  Handle<GameObject> main_camera;
  Handle<GameObject> _frisbee;
  Handle<GameObject> _frisbeeshade;

  void Awake() override { instance = Handle<OutdoorPetStatus>(this); }

  void ShowObjRes() { Switch(true); }
  void HideObjRes() { Switch(false); }
  void ChangeScene() {}

 private:
  // Each object is checked separately, so a missing shadow does not stop the frisbee from
  // switching.
  void Switch(bool on) {
    if (GameObject* f = _frisbee.get()) f->SetActive(on);
    if (GameObject* s = _frisbeeshade.get()) s->SetActive(on);
  }
};
