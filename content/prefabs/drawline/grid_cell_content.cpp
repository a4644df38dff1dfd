/*
 * Builds a dot as a sprite with a text child; neither the sprite nor the number's text is set
 * here.
 */
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
namespace {

// A dot, with its pair's number written on it.
GameObject* BuildGridCellContent() {
  GameObject* go = GameObject::Create("GridCellContent");
  go->SetTag("GridCellContent");
  // Above the cell's background at 1 and the line pieces at 2, below the dragging marker at 4.
  go->AddComponent<SpriteRenderer>()->SetSortingOrder(3);
  GameObject* number = GameObject::Create("Number");
  number->transform()->SetParent(go->transform(), false);
  number->AddComponent<TextMesh>()->SetFontSize(32);
  return go;
}

}  // namespace

void RegisterGridCellContentPrefab() { Prefab::Register("GridCellContent", BuildGridCellContent); }
