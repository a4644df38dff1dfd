#pragma once

#include "engine/core/statics.h"

struct GamedataValue {
  // The home screens' ad-chance counter; never stored, so every launch starts at 0.
  static inline StaticValue<int> ads_show_count{0};
};
