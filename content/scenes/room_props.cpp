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

// The living room (x -6.8..6.8, z -5..5) with its cats wandering around x 3..5, z -0.9..0.9. The lamp stands
// against the wall the cats have their backs to as they load, so the follow camera of a cat selected before it
// has turned far, facing the cat, sees the lamp behind it; the gift box waits above the room camera's view and
// slides down into it, short of the doorway; the clock hangs on the wall by the doorway; the movable props lie
// in the far corner, away from every tap ray.
void PlaceInDoor() {
  Put("LightControl", Vector3(4.0f, 0.8f, 4.7f));
  GameObject* gift = Put("TouchGift", Vector3(6.0f, 6.5f, -1.0f));
  auto* slide = gift->GetComponent<UITweenPosition>();
  slide->from = Vector3(6.0f, 6.5f, -1.0f);
  slide->to = Vector3(6.0f, 2.6f, -1.0f);
  Put("ClockControl", Vector3(6.7f, 3.2f, 2.5f));
  Put("CanmoveObjCOntrol", Vector3(-5.5f, 0.0f, 4.0f));
}

// The yard: the cats wander around x 3.5..6.5, z -1.75..1.75 in front of the room camera. The call object
// stands beyond them, above the cats on its ray; the pickups lie on the ground about the wandering areas, low
// under that ray, where a walked cat runs into them.
void PlaceOutDoor() {
  Put("GatherPet", Vector3(10.0f, 1.0f, 2.0f));
  const Vector3 pickups[] = {{7.5f, 0.0f, 1.1f}, {7.0f, 0.0f, -2.5f}, {3.0f, 0.0f, 2.5f}};
  int n = 0;
  for (const Vector3& at : pickups) Put("AnimalsCollider", at, ("AnimalsCollider" + std::to_string(++n)).c_str());
  Put("OutdoorPetStatus", Vector3(2.0f, 0.0f, -3.0f));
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
