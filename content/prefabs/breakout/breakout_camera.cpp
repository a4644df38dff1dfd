#include "content/prefabs/breakout/breakout_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "minigames/breakout/effects.h"

namespace {

// The main camera straight above the field, x to the right and z up the screen, seeing every block and wall
// but not the backdrop; the flash paints its background.
GameObject* BuildBreakoutCamera() {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform()->SetPosition(Vector3(0.0f, 40.0f, -2.0f));
  go->transform()->SetEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
  auto* camera = go->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(kBreakoutCameraSize);
  camera->SetFarClipPlane(100.0f);
  camera->SetDepth(1.0f);
  camera->SetCullingMask(~(1 << kBreakoutBackdropLayer));
  camera->SetBackgroundColor(Color(0.05f, 0.05f, 0.12f, 1.0f));
  go->AddComponent<ScreenFlash>();
  go->AddComponent<ScreenFlashNotifier>();
  return go;
}

}  // namespace

void RegisterBreakoutCameraPrefab() { Prefab::Register("BreakoutCamera", BuildBreakoutCamera); }
