#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"

namespace {

// The parent of a deck's cards and shadows.
GameObject* BuildDeckParent() { return GameObject::Create("DeckParent"); }

}  // namespace

void RegisterDeckParentPrefab() { Prefab::Register("DeckParent", BuildDeckParent); }
