#pragma once

#include "engine/core/statics.h"

#include <string>

// The mini-game selection screen's way back: the home screens write the scene they leave from.
class UIPanelPlayGame {
 public:
  // "" at launch; kept across scene loads, never stored.
  static inline StaticValue<std::string> LittleGame_LastScene{std::string()};
};
