#pragma once

#include "engine/core/object.h"
#include "engine/core/prefab.h"

#include <string>

class Transform;

namespace Korvale::Types {

// One message a road trigger sends when touched.
struct TouchFunction {
  std::string functionName = "ChangeScore";
  std::string targetTag = "GameController";
  float functionParameter = 100.0f;
};

// An item template and its weight in the item table.
struct ItemDrop {
  Prefab droppedObject;
  int dropChance = 1;
};

struct ShopItem {
  Handle<Transform> itemButton;
  int lockState = 0;  // 0 locked, 1 or more unlocked
  int costToUnlock = 10000;
  std::string unlockKey = "Van1Unlock";
};

}  // namespace Korvale::Types
