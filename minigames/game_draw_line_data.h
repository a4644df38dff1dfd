#pragma once

#include "engine/core/statics.h"

// What the draw-line game carries from one level's scene to the next within one visit; never stored. The
// selection scene sets every field back to its start value each time it opens the game.
class GameDrawLineData {
 public:
  static inline StaticValue<int> Current_Big_Level{0};        // mission, 0 to 3
  static inline StaticValue<int> Current_Big_Level_Count{0};  // levels of that mission
  static inline StaticValue<int> Wantlevel_id{1};             // level to play within the mission, from 1
  static inline StaticValue<int> Current_Cup{0};              // levels solved in this visit
  static inline StaticValue<int> Current_Coin{0};             // coins earned in this visit, paid on leaving
};
