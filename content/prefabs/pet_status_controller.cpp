#include "content/animation/cat_controllers.h"
#include "content/prefabs/prefabs.h"
#include "core/pet_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace {

// The household's controller with the decay settings and the cats' two animation controllers; the scene
// gives it its cats and cameras. Needs fall over some hours: mood empties in about 14 h, food in about 8 h,
// happiness in about 17 h and an awake cat's sleep in about 11 h; a sleeping cat's sleep fills in under 2 h.
GameObject* BuildPetStatusController() {
  GameObject* go = GameObject::Create("PetStatusController");
  auto* pets = go->AddComponent<PetStatusController>();
  pets->reduce_default_value = 0.12f;
  pets->reduce_eat_value = 0.2f;
  pets->reduce_happy_value = 0.1f;
  pets->reduce_sleep_value = 0.15f;
  pets->add_sleep_value = 1.0f;
  pets->_ani_None = CatAnimatorNone();
  pets->_ani_Other = CatAnimatorOther();
  return go;
}

}  // namespace

void RegisterPetStatusControllerPrefab() { Prefab::Register("PetStatusController", BuildPetStatusController); }
