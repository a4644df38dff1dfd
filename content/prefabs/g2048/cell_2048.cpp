/*
 * Builds a board square as a bare renderer with the cell material and registers the builder as
 * "Cell2048".
 */
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"

namespace {

// One empty square of the 2048 board, behind the tiles.
GameObject* BuildCell2048() {
  GameObject* go = GameObject::Create("Cell2048");
  go->transform()->SetLocalScale(Vector3(1.0f, 1.0f, 0.1f));
  auto* renderer = go->AddComponent<Renderer>();
  // If the material does not load, the renderer keeps what it was added with and the cell is still
  // returned.
  if (auto material = Resources::LoadMaterial("Materials/cell")) renderer->SetSharedMaterials({material});
  return go;
}

}  // namespace

void RegisterCell2048Prefab() { Prefab::Register("Cell2048", BuildCell2048); }
