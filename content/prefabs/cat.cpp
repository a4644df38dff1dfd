#include "content/prefabs/cat.h"

#include "content/prefabs/cat_behaviour.h"
#include "core/pet_data.h"
#include "core/pet_state.h"
#include "engine/core/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "home/cat5_ai.h"
#include "home/swap_tex.h"

PetData* BuildCat(const std::string& name, const Vector3& position) {
  GameObject* cat = GameObject::Create(name);
  cat->transform()->SetPosition(position);
  cat->transform()->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));  // facing the room camera

  GameObject* model = GameObject::Create(name + "_P_Cat");
  model->transform()->SetParent(cat->transform(), false);
  auto* body = model->AddComponent<CapsuleCollider>();
  body->SetCenter(Vector3(0.0f, 0.35f, 0.0f));
  body->SetRadius(0.3f);
  body->SetHeight(0.9f);
  body->SetDirection(2);  // along the cat's length
  model->AddComponent<Swap_Tex>();

  auto* data = cat->AddComponent<PetData>();
  data->PetName = name;
  auto* ai = cat->AddComponent<Cat5_AI>();
  ai->P_Cat = Handle<GameObject>(model);
  AddCatBehaviour(cat, model);
  cat->AddComponent<PetState>();
  return data;
}
