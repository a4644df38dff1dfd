/*
 * Registers the "OutdoorPetStatus" prefab: a holder object with two inactive children, whose
 * handles are stored in the holder's component.
 */
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "home/outdoor_pet_status.h"

#include <utility>

namespace {

// The yard's holder and the frisbee with its shadow, put away until shown.
GameObject* BuildOutdoorPetStatus() {
  GameObject* go = GameObject::Create("OutdoorPetStatus");
  auto* status = go->AddComponent<OutdoorPetStatus>();
  // Each child's name is paired with the address of the field that receives its handle, so one
  // loop builds both parts; a further part needs just another pair.
  const std::pair<const char*, Handle<GameObject>*> parts[] = {{"_frisbee", &status->_frisbee},
                                                               {"_frisbeeshade", &status->_frisbeeshade}};
  for (auto [name, field] : parts) {
    GameObject* part = GameObject::Create(name);
    part->transform()->SetParent(go->transform(), false);
    part->SetActive(false);
    *field = Handle<GameObject>(part);
  }
  return go;
}

}  // namespace

void RegisterOutdoorPetStatusPrefab() { Prefab::Register("OutdoorPetStatus", BuildOutdoorPetStatus); }
