#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

class Animator;

// The fade overlay shown before the next level loads.
class BlackArea : public Behaviour {
 public:
  static inline StaticValue<Handle<Animator>> blackAreaAnimator{};

  void Awake() override;
  void OnEnable() override { Hide(); }

  static void Show();
  static void Hide();
};
