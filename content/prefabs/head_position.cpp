#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace {

// An empty point of the 3D scene that the need alerts follow.
GameObject* BuildHeadPosition() { return GameObject::Create("head_position"); }

}  // namespace

void RegisterHeadPositionPrefab() { Prefab::Register("head_position", BuildHeadPosition); }
