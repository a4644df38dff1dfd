#pragma once

#include "engine/core/statics.h"

// The earn-money panel. It has no screen yet: Show only marks it as shown.
class UIPanelEarnMoney {
 public:
  static inline StaticValue<bool> is_on{false};

  static void Show() { is_on = true; }
};
