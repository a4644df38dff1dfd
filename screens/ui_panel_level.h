#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

// The level panel: the player's level and experience bar.
class UIPanelLevel : public Behaviour {
 public:
  static inline StaticValue<Handle<UIPanelLevel>> instance;
  // The level panel is open. It never opens yet: Show does nothing.
  static inline StaticValue<bool> is_on{false};
  static void Show() {}

  void Awake() override;

  virtual void ChangeCurrentLevel(int level);
  virtual void ChangeCurrentProExp(float current_exp, float max_exp);
};
