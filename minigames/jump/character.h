#pragma once

#include "engine/core/behaviour.h"

#include <string>

// A character of the jump game's character screen, bought once with gold; its name is its key in the
// preferences.
class Character : public Behaviour {
 public:
  int characterSequenceNumber = 0;
  std::string characterName;
  int price = 0;
  bool isFree = false;

  void Awake() override;

  bool IsUnlocked() const;
  // True when already unlocked or bought now with the gold of the coin manager.
  bool Unlock();
};
