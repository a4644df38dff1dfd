#include "content/scenes/room_props.h"

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/ui_tween.h"

#include <string>

namespace {

GameObject* Put(const char* prefab, const Vector3& at, const char* name = nullptr) {
  GameObject* go = Instantiate(Prefab(prefab), at, Quaternion::identity());
  if (name) go->SetName(name);
  return go;
}

// The lamp stands behind the first cat's follow camera, in its view; the gift box waits above the room
// camera's view and slides down into it; the clock hangs on the far wall; the movable props lie in a corner,
// away from every tap ray.
void PlaceInDoor() {
  Put("LightControl", Vector3(-4.5f, 0.8f, -6.0f));
  GameObject* gift = Put("TouchGift", Vector3(2.5f, 8.0f, 4.0f));
  auto* slide = gift->GetComponent<UITweenPosition>();
  slide->from = Vector3(2.5f, 8.0f, 4.0f);
  slide->to = Vector3(2.5f, 3.0f, 4.0f);
  Put("ClockControl", Vector3(0.0f, 3.5f, 6.0f));
  Put("CanmoveObjCOntrol", Vector3(-6.5f, 0.0f, 4.5f));
}

// The call object stands at the back of the yard; the pickups lie on the ground in front of the cats, below
// the rays from the room camera to the cats and to the call object.
void PlaceOutDoor() {
  Put("GatherPet", Vector3(-3.0f, 0.6f, 5.5f));
  const Vector3 pickups[] = {{-2.0f, 0.0f, -3.0f}, {0.0f, 0.0f, -4.0f}, {2.0f, 0.0f, -3.0f}};
  int n = 0;
  for (const Vector3& at : pickups) Put("AnimalsCollider", at, ("AnimalsCollider" + std::to_string(++n)).c_str());
  Put("OutdoorPetStatus", Vector3(1.0f, 0.0f, 2.0f));
}

}  // namespace

void PlaceRoomProps() {
  Instantiate(Prefab("FadeIn"));
  Instantiate(Prefab("ObjPet"));
  Instantiate(Prefab("ObjScene"));
  const std::string scene = SceneManager::GetActiveScene().name;
  if (scene == "InDoorScene") PlaceInDoor();
  else if (scene == "OutDoorScene") PlaceOutDoor();
}
