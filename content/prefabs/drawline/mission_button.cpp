#include "content/prefabs/canvas_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/drawline/levels_manager.h"
#include "minigames/drawline/mission.h"
namespace {

// A mission of the mission menu: a button in the mission's colour with its "Lock" and its "Title". The scene
// names it "Mission-N" and gives it its levels.
GameObject* BuildMissionButton() {
  GameObject* go = CanvasElement("MissionButton", nullptr, {240.0f, 400.0f}, {300.0f, 90.0f});
  go->SetTag("Mission");
  go->AddComponent<Image>();
  go->AddComponent<Button>();
  go->AddComponent<LevelsManager>();
  go->AddComponent<Mission>();
  CanvasElement("Lock", go->transform(), {120.0f, 0.0f}, {40.0f, 40.0f})->AddComponent<Image>();
  CanvasText("Title", go->transform(), {0.0f, 0.0f}, {200.0f, 60.0f}, "", 32);
  return go;
}

}  // namespace

void RegisterMissionButtonPrefab() { Prefab::Register("MissionButton", BuildMissionButton); }
