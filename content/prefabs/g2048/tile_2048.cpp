#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "minigames/g2048/tile.h"
#include "minigames/g2048/tile_animator.h"

namespace {

// A 2048 tile: its value, its slide and entry tweens, and a renderer drawn with the 2 tile's material
// until it is given its value.
GameObject* BuildTile2048() {
  GameObject* go = GameObject::Create("Tile2048");
  go->SetTag("Tile");
  go->transform()->SetLocalScale(Vector3(1.0f, 1.0f, 0.1f));
  go->AddComponent<Tile>();
  go->AddComponent<TileAnimator>();
  auto* renderer = go->AddComponent<Renderer>();
  if (auto material = Resources::LoadMaterial("Materials/2")) renderer->SetSharedMaterials({material});
  return go;
}

}  // namespace

void RegisterTile2048Prefab() { Prefab::Register("Tile2048", BuildTile2048); }
