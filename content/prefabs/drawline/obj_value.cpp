/*
 * Turns each draw-line design into a mission object, named by its place and filled with its grid
 * size and levels.
 */
#include "content/levels/draw_line_levels.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "minigames/drawline/levels_manager.h"

#include <string>
namespace {

// The four draw-line missions "Mission-1" to "Mission-4" (5x5 to 8x8, three levels each) under one parent.
GameObject* BuildObjValue() {
  GameObject* root = GameObject::Create("obj_value");
  const auto& designs = DrawLineMissions();
  for (std::size_t i = 0; i < designs.size(); ++i) {
    GameObject* mission = Instantiate(Prefab("Mission"));
    // Without the "Mission" template the root comes back with no missions rather than failing.
    if (!mission) return root;
    // Names count from 1, so design 0 becomes "Mission-1".
    mission->SetName("Mission-" + std::to_string(i + 1));
    mission->transform()->SetParent(root->transform(), false);
    auto* levels = mission->GetComponent<LevelsManager>();
    // Boards are square: a side of 5 gives 5 rows and 5 columns.
    levels->numberOfRows = designs[i].side;
    levels->numberOfCols = designs[i].side;
    levels->levels = DrawLineLevels(designs[i]);
  }
  return root;
}

}  // namespace

void RegisterObjValuePrefab() { Prefab::Register("obj_value", BuildObjValue); }
