/*
 * Registers the "MemoryCamera" prefab, an orthographic camera tagged "MainCamera" that stands at z
 * -10, in front of the plane z = 0.
 */
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
namespace {

// The orthographic camera looking at the memory table along +z.
GameObject* BuildMemoryCamera() {
  GameObject* go = GameObject::Create("MemoryCamera");
  go->SetTag("MainCamera");
  go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
  auto* camera = go->AddComponent<Camera>();
  camera->SetOrthographic(true);
  // The orthographic size is half the visible height, so 9 shows 18 units from top to bottom,
  // whatever the distance.
  camera->SetOrthographicSize(9.0f);
  return go;
}

}  // namespace

void RegisterMemoryCameraPrefab() { Prefab::Register("MemoryCamera", BuildMemoryCamera); }
