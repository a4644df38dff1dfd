#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace {

// A rectangle the cats wander in: its position is the centre, its local scale x and z the extents.
GameObject* BuildArea() {
  return GameObject::Create("Area");
}

}  // namespace

void RegisterAreaPrefab() { Prefab::Register("Area", BuildArea); }
