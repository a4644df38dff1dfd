#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/drawline/grid_cell.h"

#include <memory>
namespace {

// One board cell of one unit (the board scales it), taken by the pointer through its 2D box; its hidden
// "background" shows the colour of a joined line through it.
GameObject* BuildGridCell() {
  static const std::shared_ptr<Sprite> square = Sprite::Create("cell", Rect(0, 0, 64, 64), 64.0f);
  GameObject* go = GameObject::Create("GridCell");
  go->SetTag("GridCell");
  go->AddComponent<SpriteRenderer>()->SetSprite(square);
  go->AddComponent<BoxCollider2D>();
  go->AddComponent<GridCell>();
  GameObject* background = GameObject::Create("background");
  background->transform()->SetParent(go->transform(), false);
  auto* r = background->AddComponent<SpriteRenderer>();
  r->SetSprite(square);
  r->SetSortingOrder(1);
  r->SetEnabled(false);
  return go;
}

}  // namespace

void RegisterGridCellPrefab() { Prefab::Register("GridCell", BuildGridCell); }
