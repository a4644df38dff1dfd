#include "content/prefabs/canvas_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/canvas/button.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
namespace {

// The button below the board that clears the joined lines; the scene binds it.
GameObject* BuildRefreshGrid() {
  return CanvasButton("RefreshGrid", nullptr, {240.0f, 100.0f}, {240.0f, 70.0f}, "Refresh")->gameObject();
}

}  // namespace

void RegisterRefreshGridPrefab() { Prefab::Register("RefreshGrid", BuildRefreshGrid); }
