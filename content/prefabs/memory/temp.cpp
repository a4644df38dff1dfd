#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"

namespace {

// The parent of a deck's table positions.
GameObject* BuildTemp() { return GameObject::Create("Temp"); }

}  // namespace

void RegisterTempPrefab() { Prefab::Register("Temp", BuildTemp); }
