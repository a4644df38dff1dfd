#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/drawline/levels_manager.h"
#include "minigames/drawline/mission.h"
namespace {

// A draw-line mission as data: its levels and the mission they belong to. The scene names it "Mission-N"
// and fills its levels.
GameObject* BuildMission() {
  GameObject* go = GameObject::Create("Mission");
  go->SetTag("Mission");
  go->AddComponent<LevelsManager>();
  go->AddComponent<Mission>();
  return go;
}

}  // namespace

void RegisterMissionPrefab() { Prefab::Register("Mission", BuildMission); }
