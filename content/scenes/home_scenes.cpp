#include "content/scenes/home_scenes.h"

#include "content/prefabs/prefabs.h"
#include "core/pet_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/follow_camera_rig.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/ui_slider.h"
#include "screens/ui_loading.h"

const char* const kCatNames[21] = {"CatAA", "CatAB", "CatAC", "CatBA", "CatBB", "CatBC", "CatCA",
                                   "CatCB", "CatCC", "CatDA", "CatDB", "CatDC", "CatEA", "CatEB",
                                   "CatEC", "CatFA", "CatFB", "CatFC", "CatGA", "CatGB", "CatGC"};

namespace {

void BuildLoadingScene() {
  MakePersistentManagers();
  GameObject* ui = Instantiate(Prefab("UI Root"));
  GameObject* bar = Instantiate(Prefab("LoadingSlider"));
  bar->transform()->SetParent(ui->transform(), false);
  Instantiate(Prefab("UILoading"))->GetComponent<UILoading>()->loadingSlider = bar->GetComponent<UISlider>();
}

// A home scene: the two cameras, the household's controller and its 21 cats, the scene controller, the
// sound, the router of taps on the props and the UI camera with the heads-up display and the needs panel.
void BuildHome() {
  GameObject* ground = Instantiate(Prefab("_camera_Ground"));
  GameObject* role = Instantiate(Prefab("_camera_Role"));
  auto* pets = Instantiate(Prefab("PetStatusController"))->GetComponent<PetStatusController>();
  pets->_camera_Ground = ground;
  pets->_camera_Role = role;
  pets->_cameracontrol = role->GetComponent<FollowCameraRig>();
  // Seven cats a row, three rows, all in front of the room camera.
  for (int i = 0; i < 21; ++i) {
    GameObject* cat = Instantiate(Prefab("Cat"));
    const float x = -4.5f + 1.5f * static_cast<float>(i % 7);
    const float z = 1.5f * static_cast<float>(i / 7);
    cat->transform()->SetPosition(Vector3(x, 0.0f, z));
    pets->_allpetdata.emplace_back(NameCat(cat, kCatNames[i]));
  }
  Instantiate(Prefab("UIController"));
  Instantiate(Prefab("AudioManager"));
  Instantiate(Prefab("GLIptController"));
  Transform* ui = Instantiate(Prefab("UI Root"))->transform();
  // The screens sit a unit in front of the UI camera, inside its clip range.
  const Vector3 screens = ui->position() + Vector3(0.0f, 0.0f, 1.0f);
  Instantiate(Prefab("UIHUD"), screens, Quaternion::identity(), ui);
  Instantiate(Prefab("UIPanelpetState"), screens, Quaternion::identity(), ui);
}

// The kitchen: a home scene with the food carousel; the morsel and its effect at the mouth of the first
// cat's place.
void BuildKitchen() {
  BuildHome();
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
  SceneManager::Register("InDoorScene", BuildHome);
  SceneManager::Register("OutDoorScene", BuildHome);
  SceneManager::Register("KitChenScene", BuildKitchen);
  SceneManager::Register("BedRoomScene", BuildHome);
}
