#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

// The heads-up display of a home scene: level, coins and the experience bar.
class UIHUD : public Behaviour {
 public:
  // The display of the home scene that created it last.
  static inline StaticValue<Handle<UIHUD>> instance;

  void Awake() override;

  static inline StaticValue<bool> is_on{false};
  // Shown and hidden by the pet core as a cat is let go or selected.
  static void Show() { is_on = true; }
  static void Hide() { is_on = false; }

  virtual void ChangeCurrentLevel(int level);
  virtual void ChangeCurrentCoin(int coin);
  virtual void ChangeCurrentProExp(float current_exp, float max_exp);
};
