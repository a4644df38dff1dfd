/*
 * Builds the manager with its list of four character prefabs, the free one first and the others by
 * rising price: 5, 20, 50.
 */
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/jump/character_manager.h"

namespace {

// The characters in carousel order.
GameObject* BuildCharacterManager() {
  GameObject* go = GameObject::Create("CharacterManager");
  // These strings must match the names the character prefabs are registered under.
  go->AddComponent<CharacterManager>()->characters = {Prefab("CAT"), Prefab("FOX"), Prefab("OWL"), Prefab("BEAR")};
  return go;
}

}  // namespace

void RegisterCharacterManagerPrefab() { Prefab::Register("CharacterManager", BuildCharacterManager); }
