#pragma once

#include "engine/core/statics.h"

// Exit interstitials counted over the run by the two games that pace them by count; never stored.
class LittleGameData {
 public:
  static inline StaticValue<int> Game_BreakOut_Ads_Num{0};
  static inline StaticValue<int> Game_Car_Ads_Num{0};
};
