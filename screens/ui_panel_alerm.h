#pragma once

#include "engine/core/behaviour.h"

// The need alerts over the selected cat. For now it only keeps the flag that the eat alert may hide, and a
// recheck of which alerts show has nothing to show or hide.
class UIpanelAlerm : public Behaviour {
 public:
  // GamedataValue::eat_alerm_can_hide := var.
  static void SetEatIsHide(bool var);
  static void CheckShow() {}
};
