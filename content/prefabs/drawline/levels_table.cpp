/*
 * Builds the level menu's canvas and gives its table the parent, the two star sprites and the
 * button template.
 */
#include "content/prefabs/canvas_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/canvas/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "minigames/drawline/levels_table.h"
namespace {

// The level table of the wanted mission: its "TopTitle" and the parent "Levels" of its level buttons.
GameObject* BuildLevelsTable() {
  GameObject* go = GameObject::Create("LevelsTable");
  go->AddComponent<Canvas>();
  // Left empty here, since the title depends on the mission.
  CanvasText("TopTitle", go->transform(), {240.0f, 740.0f}, {400.0f, 60.0f}, "", 36);
  GameObject* levels = GameObject::Create("Levels");
  levels->transform()->SetParent(go->transform(), false);
  auto* table = go->AddComponent<LevelsTable>();
  // The table fills this parent with buttons, so it is made before the table is set up.
  table->levelsParent = levels->transform();
  table->starOn = Sprite::Create("starOn", Rect(0, 0, 64, 64), 64.0f);
  table->starOff = Sprite::Create("starOff", Rect(0, 0, 64, 64), 64.0f);
  table->levelPrefab = Prefab("TableLevel");
  return go;
}

}  // namespace

void RegisterLevelsTablePrefab() { Prefab::Register("LevelsTable", BuildLevelsTable); }
