#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_camera.h"

namespace {

// The widget camera, far behind everything the room cameras see.
GameObject* BuildUIRoot() {
  GameObject* ui = GameObject::Create("UI Root");
  ui->SetTag("UICamera");
  ui->SetLayer(UICamera::kUILayer);
  auto* cam = ui->AddComponent<Camera>();
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(1.0f);
  cam->SetDepth(10.0f);
  cam->SetCullingMask(1 << UICamera::kUILayer);  // widgets only: it keeps no world object visible
  ui->AddComponent<UICamera>();
  ui->transform()->SetPosition(Vector3(0.0f, 0.0f, -1000.0f));
  return ui;
}

}  // namespace

void RegisterUIRootPrefab() { Prefab::Register("UI Root", BuildUIRoot); }
