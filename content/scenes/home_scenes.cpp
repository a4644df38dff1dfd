#include "content/scenes/home_scenes.h"

#include "content/prefabs/prefabs.h"
#include "content/scenes/room_props.h"
#include "core/pet_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/follow_camera_rig.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/ui_slider.h"
#include "home/bed_room_colldier.h"
#include "home/camera_main_control.h"
#include "home/cat5_ai.h"
#include "screens/ui_loading.h"
#include "screens/ui_panel_alerm.h"

namespace {

void BuildLoadingScene() {
  MakePersistentManagers();
  GameObject* ui = Instantiate(Prefab("UI Root"));
  GameObject* bar = Instantiate(Prefab("LoadingSlider"));
  bar->transform()->SetParent(ui->transform(), false);
  Instantiate(Prefab("UILoading"))->GetComponent<UILoading>()->loadingSlider = bar->GetComponent<UISlider>();
}

GameObject* Place(const char* prefab, const std::string& name, const Vector3& position) {
  GameObject* go = Instantiate(Prefab(prefab));
  go->SetName(name);
  go->transform()->SetPosition(position);
  return go;
}

Handle<Transform> Area(const std::string& name, const Vector3& centre, const Vector3& extent) {
  GameObject* go = Place("Area", name, centre);
  go->transform()->SetLocalScale(extent);
  return Handle<Transform>(go->transform());
}

// The living room (x -6.8..6.8, z -5..5) and the bedroom (x 7.6..18.5, z -7..0.11), joined by a doorway at
// x 6.8..7.6 around z 0 whose door hinges at x 7.2. The room camera starts at (0, 2.5, 0) looking at that wall,
// with the bedroom door straight ahead and the front door to its left; the living-room areas lie between.
void BuildInDoor(PetStatusController* pets, CameraMainControl* room) {
  NavMesh::AddWalkableArea(-6.8f, -5.0f, 6.8f, 5.0f);
  NavMesh::AddWalkableArea(6.8f, -0.5f, 7.6f, 0.5f);
  NavMesh::AddWalkableArea(7.6f, -7.0f, 18.5f, 0.11f);

  GameObject* door = Place("DoorOpen", "DoorOpen", Vector3(7.2f, 0.0f, -0.5f));
  Place("DoorOpenOutDoor", "DoorOpenOutDoor", Vector3(7.0f, 0.0f, 1.8f));
  Place("BedRoomColldier", "BedRoomColldier", Vector3(8.1f, 0.0f, 0.0f))->GetComponent<BedRoomColldier>()->_door = door;
  Place("OutDoorColldier", "OutDoorColldier", Vector3(6.3f, 0.0f, 0.0f))->GetComponent<OutDoorColldier>()->_door = door;

  // Into the bedroom: through the doorway, deep in, then back toward the door; the way back ends facing it too.
  room->_door = door;
  room->_pos_AA = Place("Waypoint", "_pos_AA", Vector3(8.5f, 2.5f, 0.0f))->transform();
  room->_pos_AB = Place("Waypoint", "_pos_AB", Vector3(14.0f, 2.5f, -3.0f))->transform();
  room->_pos_AC = Place("Waypoint", "_pos_AC", Vector3(12.0f, 2.5f, -2.0f))->transform();
  room->_pos_BA = Place("Waypoint", "_pos_BA", Vector3(6.0f, 2.5f, 0.0f))->transform();
  room->_pos_BB = Place("Waypoint", "_pos_BB", Vector3(1.0f, 2.5f, 0.0f))->transform();
  room->_pos_BC = Place("Waypoint", "_pos_BC", Vector3(3.0f, 2.5f, 0.0f))->transform();

  pets->_indoor_transform = {Area("AreaIndoor1", Vector3(4.0f, 0.0f, -0.6f), Vector3(2.0f, 1.0f, 0.6f)),
                             Area("AreaIndoor2", Vector3(4.0f, 0.0f, 0.6f), Vector3(2.0f, 1.0f, 0.6f))};
  pets->_bedroom_transform = {Area("AreaBedRoom1", Vector3(12.0f, 0.0f, -3.5f), Vector3(4.0f, 1.0f, 3.0f))};
}

// The yard: open ground, wandering areas in front of the room camera and the gathering spot among them.
void BuildOutDoor(PetStatusController* pets, std::vector<Cat5_AI*>& cats) {
  NavMesh::AddWalkableArea(-20.0f, -20.0f, 20.0f, 20.0f);
  pets->_outdoor_transform = {Area("AreaOutDoor1", Vector3(5.0f, 0.0f, -1.0f), Vector3(3.0f, 1.0f, 1.5f)),
                              Area("AreaOutDoor2", Vector3(5.0f, 0.0f, 1.0f), Vector3(3.0f, 1.0f, 1.5f))};
  GameObject* mini = Place("Area", "MoveAreaOutDoorMini", Vector3(4.0f, 0.0f, 0.0f));
  for (Cat5_AI* ai : cats) ai->MoveAreaOutDoorMini = mini;
}

// The kitchen and the bedroom scenes show the selected cat alone, placed in front of the room camera. With no
// box there the camera stands at the origin, on the floor, so it looks straight ahead at the cat.
void BuildShowRoom(Transform* camera, std::vector<Cat5_AI*>& cats) {
  camera->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
  NavMesh::AddWalkableArea(-6.8f, -5.0f, 6.8f, 5.0f);
  for (Cat5_AI* ai : cats) ai->MoveAreaIndoor = Place("Area", "MoveAreaIndoor", Vector3(3.5f, 0.0f, 0.0f));
}

// A home scene: the two cameras, the joystick, the household's controller and its 21 cats with their target
// markers, the scene's rooms, the scene controller, the sound, the router of taps on the props and the UI camera
// with the heads-up display, the needs panel, the shop menu, the food shop, the banner switch, the state
// overlays, the need alerts, the full panels and the gift; the living room adds the gift box, the kitchen and
// the bedroom their need alert.
void BuildHome(const std::string& scene) {
  // The controller wakes first: the room camera reads its area when it is enabled.
  auto* pets = Instantiate(Prefab("PetStatusController"))->GetComponent<PetStatusController>();
  GameObject* ground = Instantiate(Prefab("_camera_Ground"));
  GameObject* role = Instantiate(Prefab("_camera_Role"));
  pets->_camera_Ground = ground;
  pets->_camera_Role = role;
  pets->_cameracontrol = role->GetComponent<FollowCameraRig>();
  pets->_Joypad = Instantiate(Prefab("_Joypad"));
  NavMesh::Clear();
  std::vector<Cat5_AI*> wanderers;
  // The cats place themselves where they wander.
  for (int i = 0; i < 21; ++i) {
    GameObject* cat = Instantiate(Prefab("Cat"));
    pets->_allpetdata.emplace_back(NameCat(cat, kCatNames[i]));
    auto* ai = cat->GetComponent<Cat5_AI>();
    ai->MoveTarget = Instantiate(Prefab("MoveTarget"));
    wanderers.push_back(ai);
  }
  CameraMainControl* room = ground->GetComponent<CameraMainControl>();
  if (scene == "InDoorScene") BuildInDoor(pets, room);
  else if (scene == "OutDoorScene") BuildOutDoor(pets, wanderers);
  else BuildShowRoom(ground->transform(), wanderers);
  Instantiate(Prefab("UIController"));
  Instantiate(Prefab("AudioManager"));
  Instantiate(Prefab("GLIptController"));
  Transform* ui = Instantiate(Prefab("UI Root"))->transform();
  // The screens sit a unit in front of the UI camera, inside its clip range.
  const Vector3 screens = ui->position() + Vector3(0.0f, 0.0f, 1.0f);
  Instantiate(Prefab("UIHUD"), screens, Quaternion::identity(), ui);
  Instantiate(Prefab("UIPanelpetState"), screens, Quaternion::identity(), ui);
  // The overlays nearer the camera, so their buttons take the touches over the screens behind them.
  const Vector3 overlays = ui->position() + Vector3(0.0f, 0.0f, 0.5f);
  Instantiate(Prefab("UIPanelShopButton"), overlays, Quaternion::identity(), ui);
  Instantiate(Prefab("UIPanelfoodshop"), overlays, Quaternion::identity(), ui);
  Instantiate(Prefab("UIPanelTopAds"), screens, Quaternion::identity(), ui);
  // The state overlays in front of the screens, so their buttons take the touches over them.
  const Vector3 stateOverlays = ui->position() + Vector3(0.0f, 0.0f, 0.7f);
  auto* alerts = Instantiate(Prefab("UIpanelAlerm"), stateOverlays, Quaternion::identity(), ui)->GetComponent<UIpanelAlerm>();
  Instantiate(Prefab("UIPanelDefaultState"), stateOverlays, Quaternion::identity(), ui);
  Instantiate(Prefab("UIPanelHappState"), stateOverlays, Quaternion::identity(), ui);
  // The full panels nearest the UI camera, so their buttons take the touches over everything behind them.
  const Vector3 panels = ui->position() + Vector3(0.0f, 0.0f, 0.4f);
  for (const char* panel : {"UIPanelLevel", "UIPanelUpgrade", "UIPanelHowToPlay", "UIPanelEarnMoney", "UIPanelLoadName",
                            "AdsVedio"}) {
    Instantiate(Prefab(panel), panels, Quaternion::identity(), ui);
  }
  if (scene == "KitChenScene" || scene == "BedRoomScene") {
    // The point above the spot where the room shows the selected cat; the room's bubble up.
    GameObject* head = Instantiate(Prefab("head_position"));
    head->transform()->SetPosition(Vector3(3.5f, 0.9f, 0.0f));
    alerts->head_position = head;
    const char* bubble = scene == "KitChenScene" ? "panel_eat" : "panel_sleep";
    if (Transform* up = alerts->transform()->Find(bubble)) up->gameObject()->SetActive(true);
  }
  PlaceRoomProps();
}

// The kitchen: a home scene with the food carousel; the morsel and its effect at the mouth of the first
// cat's place.
void BuildKitchen() {
  BuildHome("KitChenScene");
  GameObject* kitchen = Instantiate(Prefab("PanelSceneKitchen"));
  for (const char* name : {"obj_food", "_effect_tohanguary"}) {
    if (Transform* t = kitchen->transform()->Find(name)) t->SetPosition(Vector3(-4.5f, 0.35f, -0.5f));
  }
}

}  // namespace

void MakePersistentManagers() {
  Instantiate(Prefab("GameData"));
  Instantiate(Prefab("MobileAdsManager"));
}

void RegisterHomeScenes() {
  SceneManager::Register("LoadingScene", BuildLoadingScene);
  SceneManager::Register("InDoorScene", [] { BuildHome("InDoorScene"); });
  SceneManager::Register("OutDoorScene", [] { BuildHome("OutDoorScene"); });
  SceneManager::Register("KitChenScene", BuildKitchen);
  SceneManager::Register("BedRoomScene", [] { BuildHome("BedRoomScene"); });
}
