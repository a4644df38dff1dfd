#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"

#include <memory>

namespace {

// The grass plane under the road; the controller keeps it under the camera and scrolls its texture.
GameObject* BuildGroundObject() {
  GameObject* ground = GameObject::Create("groundObject");
  ground->transform()->SetPosition(Vector3(0.0f, -0.1f, 0.0f));
  ground->transform()->SetLocalScale(Vector3(40.0f, 1.0f, 40.0f));
  auto material = std::make_shared<Material>("Grass");
  material->SetMainTexture(Texture2D::Create("grass", 4, 4));
  ground->AddComponent<Renderer>()->SetSharedMaterials({material});
  return ground;
}

}  // namespace

void RegisterGroundObjectPrefab() { Prefab::Register("groundObject", BuildGroundObject); }
