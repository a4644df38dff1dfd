#pragma once

#include "engine/core/behaviour.h"

// The value a 2048 tile carries and its look: the material resource "Materials/" + value.
class Tile : public Behaviour {
 public:
  int value = 0;
  int power = 0;  // the value's exponent of two

  // A value with no material keeps the tile's material.
  void setValue(int _value);
};
