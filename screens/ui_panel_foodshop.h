#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/statics.h"

// The food shop overlay. For now it has no screen: Show only marks it as shown.
class UIPanelfoodshop : public Behaviour {
 public:
  static inline StaticValue<bool> is_on{false};

  static void Show() { is_on = true; }
};
