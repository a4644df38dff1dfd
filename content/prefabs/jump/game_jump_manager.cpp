#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/jump/game_jump_manager.h"

namespace {

// The jump game's manager, reusing rows and planes, with gold on about a quarter of the planes.
GameObject* BuildGameJumpManager() {
  GameObject* go = GameObject::Create("GameJumpManager");
  go->SetTag("GameManager");
  auto* manager = go->AddComponent<GameJumpManager>();
  manager->reuseObjects = true;
  manager->goldFrequency = 0.25f;
  manager->spawner = Prefab("Row");
  manager->gold = Prefab("GoldPickup");
  manager->planes = {Prefab("PlaneOne"), Prefab("PlaneTwo"), Prefab("PlaneThree")};
  return go;
}

}  // namespace

void RegisterGameJumpManagerPrefab() { Prefab::Register("GameJumpManager", BuildGameJumpManager); }
