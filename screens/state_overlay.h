#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"

// The pattern of the two state overlays: the scene's instance, a shown flag, and a root object that Show and
// Hide make active or inactive (nothing happens without one).
template <class Self>
class StateOverlay : public Behaviour {
 public:
  static inline StaticValue<Handle<Self>> instance;
  static inline StaticValue<bool> is_on{false};
  Handle<GameObject> _game_obj;

  void Awake() override {
    instance = Handle<Self>(static_cast<Self*>(this));
    is_on = false;
  }

  static void Show() { Set(true); }
  static void Hide() { Set(false); }

 private:
  static void Set(bool on) {
    Self* panel = instance->get();
    GameObject* root = panel ? panel->_game_obj.get() : nullptr;
    if (!root) return;
    root->SetActive(on);
    is_on = on;
  }
};
