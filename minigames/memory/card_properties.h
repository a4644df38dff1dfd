#pragma once

#include "engine/core/behaviour.h"

// One card of the memory deck: its pair number and whether it is found or uncovered in this try.
class CardProperties : public Behaviour {
 public:
  int pair = 0;
  bool solved = false;
  bool selected = false;

  int Pair() const { return pair; }
  void SetPair(int value) { pair = value; }
  bool Solved() const { return solved; }
  void SetSolved(bool value) { solved = value; }
  bool Selected() const { return selected; }
  void SetSelected(bool value) { selected = value; }
};
