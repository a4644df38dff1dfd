#include "content/scenes/home_scenes.h"

#include "content/prefabs/prefabs.h"
#include "core/pet_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/follow_camera_rig.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/ui_slider.h"
#include "screens/ui_loading.h"
#include "screens/ui_panel_alerm.h"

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

// A home scene: the two cameras, the household's controller and its 21 cats, the scene controller, the sound,
// the router of taps on the props and the UI camera with the heads-up display, the needs panel, the banner
// switch, the state overlays, the need alerts, the full panels and the gift. Returns the need alerts.
UIpanelAlerm* BuildHome() {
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
  Instantiate(Prefab("UIPanelTopAds"), screens, Quaternion::identity(), ui);
  // The state overlays in front of the screens, so their buttons take the touches over them.
  const Vector3 overlays = ui->position() + Vector3(0.0f, 0.0f, 0.7f);
  auto* alerts = Instantiate(Prefab("UIpanelAlerm"), overlays, Quaternion::identity(), ui)->GetComponent<UIpanelAlerm>();
  Instantiate(Prefab("UIPanelDefaultState"), overlays, Quaternion::identity(), ui);
  Instantiate(Prefab("UIPanelHappState"), overlays, Quaternion::identity(), ui);
  // The full panels nearest the UI camera, so their buttons take the touches over everything behind them.
  const Vector3 panels = ui->position() + Vector3(0.0f, 0.0f, 0.4f);
  for (const char* panel : {"UIPanelLevel", "UIPanelUpgrade", "UIPanelHowToPlay", "UIPanelEarnMoney", "UIPanelLoadName",
                            "AdsVedio"}) {
    Instantiate(Prefab(panel), panels, Quaternion::identity(), ui);
  }
  return alerts;
}

// A room that shows the selected cat alone, at the first place of the household, with the need alert of the
// room up and following the point above that place.
void BuildRoom(const char* bubble) {
  UIpanelAlerm* alerts = BuildHome();
  GameObject* head = Instantiate(Prefab("head_position"));
  head->transform()->SetPosition(Vector3(-4.5f, 1.1f, 0.0f));
  alerts->head_position = head;
  if (Transform* up = alerts->transform()->Find(bubble)) up->gameObject()->SetActive(true);
}

// The living room: a home scene with the floating gift box.
void BuildIndoor() {
  BuildHome();
  Instantiate(Prefab("TouchGift"))->transform()->SetPosition(Vector3(3.0f, 1.2f, -1.0f));
}

}  // namespace

void MakePersistentManagers() {
  Instantiate(Prefab("GameData"));
  Instantiate(Prefab("MobileAdsManager"));
}

void RegisterHomeScenes() {
  SceneManager::Register("LoadingScene", BuildLoadingScene);
  SceneManager::Register("InDoorScene", BuildIndoor);
  SceneManager::Register("OutDoorScene", [] { BuildHome(); });
  SceneManager::Register("KitChenScene", [] { BuildRoom("panel_eat"); });
  SceneManager::Register("BedRoomScene", [] { BuildRoom("panel_sleep"); });
}
