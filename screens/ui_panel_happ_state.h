#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"

// The overlay of the joystick walk. Its buttons come with the home screens; the behaviour states show
// and hide it.
class UIPanelHappState : public Behaviour {
 public:
  static inline StaticValue<Handle<UIPanelHappState>> instance;
  static inline StaticValue<bool> is_on{false};
  Handle<GameObject> _game_obj;

  void Awake() override { instance = Handle<UIPanelHappState>(this); }

  static void Show() { Set(true); }
  static void Hide() { Set(false); }

 private:
  static void Set(bool on) {
    UIPanelHappState* panel = instance->get();
    GameObject* root = panel ? panel->_game_obj.get() : nullptr;
    if (!root) return;
    root->SetActive(on);
    is_on = on;
  }
};
