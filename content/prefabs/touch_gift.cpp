#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider.h"
#include "engine/widgets/ui_tween.h"
#include "home/touch_gift.h"

namespace {

// The floating gift box: the box a tap ray hits, its slide-in (off until a reset starts it; the scene sets where
// it slides from and to) and its child "liwu" that shakes, swinging 15 degrees either way, while enabled.
GameObject* BuildTouchGift() {
  GameObject* go = GameObject::Create("TouchGift");
  go->AddComponent<BoxCollider>()->SetSize(Vector3(0.8f, 0.8f, 0.8f));
  auto* slide = go->AddComponent<UITweenPosition>();
  slide->duration = 1.0f;
  slide->SetEnabled(false);
  GameObject* box = GameObject::Create("liwu");
  box->transform()->SetParent(go->transform(), false);
  auto* shake = box->AddComponent<UITweenRotation>();
  shake->from = Vector3(0.0f, 0.0f, -15.0f);
  shake->to = Vector3(0.0f, 0.0f, 15.0f);
  shake->duration = 0.25f;
  shake->style = UITween::Style::PingPong;
  shake->SetEnabled(false);
  go->AddComponent<TouchGift>();
  return go;
}

}  // namespace

void RegisterTouchGiftPrefab() { Prefab::Register("TouchGift", BuildTouchGift); }
