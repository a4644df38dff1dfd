#include "tests/core/pet_scene.h"

#include "content/animation/cat_controllers.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "screens/ui_hud.h"
#include "screens/ui_panel_default_state.h"
#include "screens/ui_panel_happ_state.h"
#include "screens/ui_panel_pet_state.h"

namespace {

template <class Panel>
void MakePanel(const char* name) {
  GameObject* go = GameObject::Create(name);
  GameObject* root = GameObject::Create(std::string(name) + " Root");
  root->transform()->SetParent(go->transform(), false);
  go->AddComponent<Panel>()->_game_obj = Handle<GameObject>(root);
}

}  // namespace

void PetSceneTest::SetUp() {
  HeadlessTest::SetUp();
  for (const char* name : {"InDoorScene", "OutDoorScene", "KitChenScene", "BedRoomScene"}) {
    SceneManager::Register(name, [this] { Build(); });
  }
}

void PetSceneTest::Enter(const std::string& sceneName) { world().LoadSceneNow(sceneName); }

void PetSceneTest::Build() {
  cat = Cat{};
  ground_ = GameObject::Create("_camera_Ground");
  role_ = GameObject::Create("_camera_Role");
  rig_ = role_->AddComponent<FollowCameraRig>();
  lens_ = GameObject::Create("Camera")->transform();
  lens_->SetParent(role_->transform(), false);

  GameObject* audio = GameObject::Create("AudioManager");
  music_ = audio->AddComponent<AudioSource>();
  music_->SetPlayOnAwake(false);
  effects_ = audio->AddComponent<AudioSource>();
  effects_->SetPlayOnAwake(false);
  auto* manager = audio->AddComponent<AudioManager>();
  manager->musicSource = Handle<AudioSource>(music_);
  manager->soundSource = Handle<AudioSource>(effects_);

  MakePanel<UIPanelDefaultState>("UIPanelDefaultState");
  MakePanel<UIPanelHappState>("UIPanelHappState");
  needs_ = GameObject::Create("UIPanelpetState")->AddComponent<RecordingNeedsPanel>();
  GameObject::Create("UIHUD")->AddComponent<UIHUD>();

  Cat& c = cat;
  c.root = GameObject::Create("CatAA");
  GameObject* model = GameObject::Create("CatAA_P_Cat");
  model->transform()->SetParent(c.root->transform(), false);
  c.animator = model->AddComponent<Animator>();
  c.face = model->AddComponent<RecordingFace>();
  for (const char* part : {"neko:cl_Head", "neko:Hips"}) {
    GameObject* go = GameObject::Create(part);
    go->transform()->SetParent(model->transform(), false);
    c.spheres.push_back(go->AddComponent<SphereCollider>());
  }
  c.data = c.root->AddComponent<PetData>();
  c.data->PetName = "CatAA";
  c.ai = c.root->AddComponent<Cat5_AI>();
  c.ai->P_Cat = Handle<GameObject>(model);
  c.nav = c.root->AddComponent<NavMeshAgent>();
  c.move = c.root->AddComponent<PetMove>();
  c.touch = c.root->AddComponent<PetTouch>();
  c.ani = c.root->AddComponent<GLAniController>();
  c.voice = c.root->AddComponent<AudioSource>();
  c.voice->SetPlayOnAwake(false);
  c.repeat = c.root->AddComponent<RepeatStateMachine>();
  c.repeat->PlayerAni = Handle<GLAniController>(c.ani);
  c.repeat->SetEnabled(false);
  c.state = c.root->AddComponent<PetState>();

  GameObject* controller = GameObject::Create("PetStatusController");
  auto* p = controller->AddComponent<PetStatusController>();
  p->_ani_None = CatAnimatorNone();
  p->_ani_Other = CatAnimatorOther();
  p->_cameracontrol = Handle<FollowCameraRig>(rig_);
  p->_camera_Ground = Handle<GameObject>(ground_);
  p->_camera_Role = Handle<GameObject>(role_);
  p->_allpetdata.emplace_back(c.data);
}
