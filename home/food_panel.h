#pragma once

#include "engine/core/behaviour.h"

#include <vector>

class UIButton;

// The food panel's list of the slots' eat buttons.
class FoodPanel : public Behaviour {
 public:
  std::vector<Handle<UIButton>> _buttton;
};
