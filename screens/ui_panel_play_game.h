#pragma once

#include "engine/core/statics.h"

#include <string>

// The mini-game selection screen's way back: the home screens write the scene they leave from.
class UIPanelPlayGame {
 public:
  // "" at launch; kept across scene loads, never stored.
  static inline StaticValue<std::string> LittleGame_LastScene{std::string()};

  // The home screens' way into the selection scene: stores the exit time, records the home scene
  // left (GamedataValue::Last_Scene_Name only for the indoor home and the yard), hides the top banner
  // and loads "SelectLittleGameScene".
  static void EnterFromHome();
};
