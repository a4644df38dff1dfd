#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/line_renderer.h"
namespace {

// One straight piece of a line between two neighbouring cells.
GameObject* BuildLinePiece() {
  GameObject* go = GameObject::Create("LinePiece");
  go->AddComponent<LineRenderer>()->SetSortingOrder(2);
  return go;
}

}  // namespace

void RegisterLinePiecePrefab() { Prefab::Register("LinePiece", BuildLinePiece); }
