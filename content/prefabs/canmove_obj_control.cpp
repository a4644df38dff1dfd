#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "home/canmove_obj_control.h"

namespace {

// The switch of the movable props and its two props, a ball and a stool, each a box collider with a rigid
// body; they start loose and open, as the switch leaves them without a selected cat.
GameObject* BuildCanmoveObjCOntrol() {
  GameObject* go = GameObject::Create("CanmoveObjCOntrol");
  go->AddComponent<CanmoveObjCOntrol>();
  const struct {
    const char* name;
    Vector3 at;
    Vector3 size;
  } props[] = {{"ball", {0.0f, 0.2f, 0.0f}, {0.4f, 0.4f, 0.4f}}, {"stool", {1.2f, 0.3f, 0.0f}, {0.6f, 0.6f, 0.6f}}};
  for (const auto& p : props) {
    GameObject* prop = GameObject::Create(p.name);
    prop->transform()->SetParent(go->transform(), false);
    prop->transform()->SetLocalPosition(p.at);
    auto* box = prop->AddComponent<BoxCollider>();
    box->SetSize(p.size);
    box->SetEnabled(false);
    prop->AddComponent<Rigidbody>()->SetIsKinematic(true);
  }
  return go;
}

}  // namespace

void RegisterCanmoveObjCOntrolPrefab() { Prefab::Register("CanmoveObjCOntrol", BuildCanmoveObjCOntrol); }
