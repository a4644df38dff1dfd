#pragma once

#include "engine/core/behaviour.h"
#include "engine/input/input.h"
#include "engine/math/color.h"

// A string's colour and key, set by the scene.
class StringButton : public Behaviour {
 public:
  ::Color Color = ::Color::white();
  KeyCode Key = KeyCode::None;
};
