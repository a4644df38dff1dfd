#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/statics.h"

// Switches the scene's root of the cats: shown at its first run.
class ObjPet : public Behaviour {
 public:
  static inline StaticValue<Handle<ObjPet>> instance;
  static inline StaticValue<bool> is_on{false};

  Handle<GameObject> _game_obj;

  void Awake() override { instance = Handle<ObjPet>(this); }
  void Start() override { Show(); }

  // Each acts only when the scene has a switch with its root.
  static void Show();
  static void Hide();
};
