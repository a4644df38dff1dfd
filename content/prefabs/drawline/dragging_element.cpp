/*
 * Builds the drag marker as a sprite with a particle child that follows it, both under one root.
 */
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

#include <memory>
namespace {

// The marker under the finger while it drags, with a burst of colours.
GameObject* BuildDraggingElement() {
  // Shared by all markers; 128 pixels at 128 per unit make it one world unit wide.
  static const std::shared_ptr<Sprite> circle = Sprite::Create("marker", Rect(0, 0, 128, 128), 128.0f);
  GameObject* go = GameObject::Create("DraggingElement");
  auto* r = go->AddComponent<SpriteRenderer>();
  r->SetSprite(circle);
  r->SetSortingOrder(4);
  // Hides only the sprite; the particle child is not switched off here.
  r->SetEnabled(false);
  GameObject* effect = GameObject::Create("ColorsEffect");
  effect->transform()->SetParent(go->transform(), false);
  effect->AddComponent<ParticleSystem>();
  return go;
}

}  // namespace

void RegisterDraggingElementPrefab() { Prefab::Register("DraggingElement", BuildDraggingElement); }
