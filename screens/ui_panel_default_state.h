#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"

// The overlay of the selected cat's default state (talk-back, touch reactions). Its buttons come with the home screens; the behaviour states show
// and hide it.
class UIPanelDefaultState : public Behaviour {
 public:
  static inline StaticValue<Handle<UIPanelDefaultState>> instance;
  static inline StaticValue<bool> is_on{false};
  Handle<GameObject> _game_obj;

  void Awake() override { instance = Handle<UIPanelDefaultState>(this); }

  static void Show() { Set(true); }
  static void Hide() { Set(false); }

 private:
  static void Set(bool on) {
    UIPanelDefaultState* panel = instance->get();
    GameObject* root = panel ? panel->_game_obj.get() : nullptr;
    if (!root) return;
    root->SetActive(on);
    is_on = on;
  }
};
