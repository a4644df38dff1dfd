/*
 * Registers the "Destination" prefab, a bare object with no visible part: it carries just its
 * transform and the tag "Destination".
 */
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"

namespace {

// The table position of one card.
GameObject* BuildDestination() {
  GameObject* go = GameObject::Create("Destination");
  go->SetTag("Destination");
  return go;
}

}  // namespace

void RegisterDestinationPrefab() { Prefab::Register("Destination", BuildDestination); }
