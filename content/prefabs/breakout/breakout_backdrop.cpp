#include "content/audio/breakout_sounds.h"
#include "content/prefabs/breakout/breakout_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "minigames/breakout/effects.h"
#include "minigames/breakout/scenery.h"

namespace {

// What lies under the field, on its own layer: the shaken backdrop "Backdrop" (resting at x = z = 0, so its
// spring pulls it back there) with the scrolling sky "Sky", the circling swarm of birds, the music, and the
// backdrop camera that the arrow keys pan. The main camera sees none of it, and this camera sees no block or
// ball, so panning it never moves the aim.
GameObject* BuildBreakoutBackdrop() {
  GameObject* root = GameObject::Create("Backdrop");
  root->SetLayer(kBreakoutBackdropLayer);
  root->transform()->SetPosition(Vector3(0.0f, -20.0f, 0.0f));
  root->AddComponent<ScreenShaker>();
  root->AddComponent<ScreenShakerNotifier>();
  root->AddComponent<AudioSource>();
  root->AddComponent<PlayMusic>()->BackgroundMusic = GetBreakoutSounds().music;

  GameObject* sky = GameObject::Create("Sky");
  sky->SetLayer(kBreakoutBackdropLayer);
  sky->transform()->SetParent(root->transform(), false);
  auto* r = sky->AddComponent<Renderer>();
  r->SetLocalBounds(Bounds(Vector3::zero(), Vector3(80.0f, 0.1f, 80.0f)));
  r->SetSharedMaterials({std::make_shared<Material>("Sky")});
  auto* scroll = sky->AddComponent<ScrollingUVs>();
  scroll->uvAnimationRate = Vector2(0.02f, 0.01f);

  GameObject* center = GameObject::Create("SwarmCenter");
  center->SetLayer(kBreakoutBackdropLayer);
  center->transform()->SetParent(root->transform(), false);
  center->transform()->SetLocalPosition(Vector3(0.0f, 5.0f, 0.0f));
  center->AddComponent<SwarmCenter>()->speed = 10.0f;
  GameObject* swarmObject = GameObject::Create("Swarm");
  swarmObject->SetLayer(kBreakoutBackdropLayer);
  swarmObject->transform()->SetParent(center->transform(), false);
  swarmObject->transform()->SetLocalPosition(Vector3(12.0f, 0.0f, 0.0f));
  auto* swarm = swarmObject->AddComponent<Swarm>();
  swarm->bird = Prefab("BreakoutBird");
  swarm->birdsCount = 6;
  swarm->swarmRadius = 4.0f;
  swarm->birdsDistance = 1.0f;
  swarm->amplitude = 1.0f;
  swarm->speed = 45.0f;

  GameObject* cameraObject = GameObject::Create("BackdropCamera");
  cameraObject->transform()->SetParent(root->transform(), false);
  cameraObject->transform()->SetLocalPosition(Vector3(0.0f, 40.0f, 0.0f));
  cameraObject->transform()->SetEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(kBreakoutCameraSize);
  camera->SetCullingMask(1 << kBreakoutBackdropLayer);
  auto* pan = cameraObject->AddComponent<CameraBehaviors>();
  pan->BoundLeft = -5.0f;
  pan->BoundRight = 5.0f;
  pan->BoundTop = -5.0f;
  pan->BoundBottom = 5.0f;
  return root;
}

}  // namespace

void RegisterBreakoutBackdropPrefab() { Prefab::Register("BreakoutBackdrop", BuildBreakoutBackdrop); }
