#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/statics.h"

// Switches the scene's root of the room objects; its first run leaves the root as it is.
class ObjScene : public Behaviour {
 public:
  static inline StaticValue<Handle<ObjScene>> instance;
  static inline StaticValue<bool> is_on{false};

  Handle<GameObject> _game_obj;

  void Awake() override { instance = Handle<ObjScene>(this); }

  // Each acts only when the scene has a switch with its root.
  static void Show();
  static void Hide();
};
