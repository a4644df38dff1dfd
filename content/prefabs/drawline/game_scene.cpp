#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
namespace {

// The parent of the dragging marker, holding the orthographic camera that sees the board face on: 10 world units
// from bottom to top of the screen.
GameObject* BuildGameScene() {
  GameObject* root = GameObject::Create("GameScene");
  GameObject* camera = GameObject::Create("Main Camera");
  camera->transform()->SetParent(root->transform(), false);
  camera->SetTag("MainCamera");
  camera->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -10.0f));
  auto* c = camera->AddComponent<Camera>();
  c->SetOrthographic(true);
  c->SetOrthographicSize(5.0f);
  return root;
}

}  // namespace

void RegisterGameScenePrefab() { Prefab::Register("GameScene", BuildGameScene); }
