#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
namespace {

GameObject* Child(const char* name, Transform* parent, Vector3 at) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  go->transform()->SetLocalPosition(at);
  return go;
}

// The board: a square of 5 world units between its two pivots, top-left and bottom-right, and the parent of its
// cells.
GameObject* BuildGrid() {
  GameObject* root = GameObject::Create("Grid");
  Child("Contents", root->transform(), Vector3::zero());
  Child("GridTopPivot", root->transform(), Vector3(-2.5f, 2.5f, 0.0f));
  Child("GridBottomPivot", root->transform(), Vector3(2.5f, -2.5f, 0.0f));
  return root;
}

}  // namespace

void RegisterGridPrefab() { Prefab::Register("Grid", BuildGrid); }
