#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace {

// The marker a wandering cat puts on its target.
GameObject* BuildMoveTarget() {
  return GameObject::Create("MoveTarget");
}

}  // namespace

void RegisterMoveTargetPrefab() { Prefab::Register("MoveTarget", BuildMoveTarget); }
