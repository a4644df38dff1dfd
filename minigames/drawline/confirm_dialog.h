#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class Animator;

// A yes-or-no dialog over the fade overlay, both moved by their animation state machines.
class ConfirmDialog : public Behaviour {
 public:
  Handle<Animator> animator;           // its own when not set
  Handle<Animator> blackAreaAnimator;  // the one on "BlackArea" when not set

  void Start() override;
  void Show();
  void Hide();
};
