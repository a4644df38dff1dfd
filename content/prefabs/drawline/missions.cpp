#include "content/prefabs/prefabs.h"
#include "engine/canvas/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/drawline/missions.h"
namespace {

// The mission menu's canvas: the scene puts its mission buttons under it, made before it.
GameObject* BuildMissions() {
  GameObject* go = GameObject::Create("Missions");
  go->AddComponent<Canvas>();
  go->AddComponent<Missions>();
  return go;
}

}  // namespace

void RegisterMissionsPrefab() { Prefab::Register("Missions", BuildMissions); }
