/*
 * Builds a ready-made game object, giving each one a new material of its own.
 */
#include "engine/render/primitive.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"

GameObject* CreatePrimitive(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Plane: {
      GameObject* plane = GameObject::Create("Plane");
      plane->AddComponent<Renderer>()->SetSharedMaterials({Material::FromShader("Standard")});
      plane->AddComponent<BoxCollider>()->SetSize(Vector3(10.0f, 0.0f, 10.0f));
      return plane;
    }
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return nullptr;
}
