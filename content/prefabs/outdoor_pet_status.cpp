#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "home/outdoor_pet_status.h"

namespace {

// The yard's holder and the frisbee with its shadow, put away until shown.
GameObject* BuildOutdoorPetStatus() {
  GameObject* go = GameObject::Create("OutdoorPetStatus");
  auto* status = go->AddComponent<OutdoorPetStatus>();
  for (auto [name, field] : {std::pair{"_frisbee", &status->_frisbee}, std::pair{"_frisbeeshade", &status->_frisbeeshade}}) {
    GameObject* part = GameObject::Create(name);
    part->transform()->SetParent(go->transform(), false);
    part->SetActive(false);
    *field = Handle<GameObject>(part);
  }
  return go;
}

}  // namespace

void RegisterOutdoorPetStatusPrefab() { Prefab::Register("OutdoorPetStatus", BuildOutdoorPetStatus); }
