#include "content/scenes/home_scenes.h"

#include "content/animation/cat_controllers.h"
#include "content/prefabs/cat.h"
#include "content/scenes/home_audio.h"
#include "core/game_data.h"
#include "core/pet_data.h"
#include "core/pet_status_controller.h"
#include "core/scene_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera_rig.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_slider.h"
#include "screens/ui_controller.h"
#include "screens/ui_loading.h"
#include "content/prefabs/ads_gateway.h"
#include "screens/ads_config.h"

const char* const kCatNames[21] = {"CatAA", "CatAB", "CatAC", "CatBA", "CatBB", "CatBC", "CatCA",
                                   "CatCB", "CatCC", "CatDA", "CatDB", "CatDC", "CatEA", "CatEB",
                                   "CatEC", "CatFA", "CatFB", "CatFC", "CatGA", "CatGB", "CatGC"};

namespace {

// Needs fall over some hours: mood empties in about 14 h, food in about 8 h, happiness in about 17 h and an
// awake cat's sleep in about 11 h; a sleeping cat's sleep fills in under 2 h.
struct Decay {
  float mood = 0.12f;
  float eat = 0.2f;
  float happy = 0.1f;
  float sleep = 0.15f;
  float addSleep = 1.0f;
};

GameObject* MakeUICamera() {
  GameObject* ui = GameObject::Create("UI Root");
  ui->SetTag("UICamera");
  ui->SetLayer(UICamera::kUILayer);
  auto* cam = ui->AddComponent<Camera>();
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(1.0f);
  cam->SetDepth(10.0f);
  ui->AddComponent<UICamera>();
  ui->transform()->SetPosition(Vector3(0.0f, 0.0f, -1000.0f));
  return ui;
}

// The persistent progress managers, as the first scene holds them.
void MakeProgressManagers() {
  GameObject* keeper = GameObject::Create("GameData");
  keeper->AddComponent<GameDataSpace::GameData>();
  keeper->AddComponent<SceneStatusController>();
}

void BuildLoadingScene() {
  MakePersistentManagers();
  GameObject* ui = MakeUICamera();
  GameObject* bar = GameObject::Create("LoadingSlider");
  bar->transform()->SetParent(ui->transform(), false);
  auto* slider = bar->AddComponent<UISlider>();
  slider->SetValue(0.0f);
  GameObject* loading = GameObject::Create("UILoading");
  auto* screen = loading->AddComponent<UILoading>();
  const AdsConfig config = AdsConfig::Load();
  screen->_iosApiKey = config.analyticsIosKey;
  screen->_androidApiKey = config.analyticsAndroidKey;
  screen->loadingSlider = Handle<UISlider>(slider);
}

// A home scene: the household, its controller with the decay settings, the two cameras, the scene
// controller and the UI camera.
void BuildHome(float yaw) {
  const Decay decay;
  GameObject* ground = GameObject::Create("_camera_Ground");
  ground->SetTag("MainCamera");
  ground->AddComponent<Camera>();
  ground->transform()->SetPosition(Vector3(0.0f, 4.0f, -9.0f));
  ground->transform()->SetRotation(Quaternion::Euler(20.0f, yaw, 0.0f));

  GameObject* role = GameObject::Create("_camera_Role");
  auto* rig = role->AddComponent<FollowCameraRig>();
  GameObject* lens = GameObject::Create("Camera");
  lens->SetTag("MainCamera");
  lens->transform()->SetParent(role->transform(), false);
  lens->AddComponent<Camera>();

  GameObject* controller = GameObject::Create("PetStatusController");
  auto* pets = controller->AddComponent<PetStatusController>();
  pets->reduce_default_value = decay.mood;
  pets->reduce_eat_value = decay.eat;
  pets->reduce_happy_value = decay.happy;
  pets->reduce_sleep_value = decay.sleep;
  pets->add_sleep_value = decay.addSleep;
  pets->_camera_Ground = Handle<GameObject>(ground);
  pets->_camera_Role = Handle<GameObject>(role);
  pets->_cameracontrol = Handle<FollowCameraRig>(rig);
  pets->_ani_None = CatAnimatorNone();
  pets->_ani_Other = CatAnimatorOther();

  // Seven cats a row, three rows, all in front of the room camera.
  for (int i = 0; i < 21; ++i) {
    const float x = -4.5f + 1.5f * static_cast<float>(i % 7);
    const float z = 1.5f * static_cast<float>(i / 7);
    pets->_allpetdata.emplace_back(BuildCat(kCatNames[i], Vector3(x, 0.0f, z)));
  }

  GameObject::Create("UIController")->AddComponent<UIController>();
  BuildHomeAudio();
  BuildRoomTapRouter();
  MakeUICamera();
}

}  // namespace

void MakePersistentManagers() {
  MakeProgressManagers();
  MakeMobileAdsManager();
}

void RegisterHomeScenes() {
  SceneManager::Register("LoadingScene", BuildLoadingScene);
  SceneManager::Register("InDoorScene", [] { BuildHome(0.0f); });
  SceneManager::Register("OutDoorScene", [] { BuildHome(0.0f); });
  SceneManager::Register("KitChenScene", [] { BuildHome(0.0f); });
  SceneManager::Register("BedRoomScene", [] { BuildHome(0.0f); });
}
