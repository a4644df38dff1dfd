/*
 * Builds the small home scene that the cat tests run in. SetUp registers Build under four scene
 * names, Enter loads one of them, and Build then instantiates the prefabs, swaps in the recording
 * face and keeps pointers to the parts the tests read. Those pointers belong to the scene loaded
 * last, so a test calls Enter before it uses them.
 */
#include "tests/core/pet_scene.h"

#include "content/content.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/scene/scene_manager.h"
#include "screens/ui_hud.h"
#include "screens/ui_panel_default_state.h"
#include "screens/ui_panel_happ_state.h"
#include "screens/ui_panel_pet_state.h"

namespace {

// Makes a panel in code rather than from a prefab: a bare object carrying the component, with a
// child that is handed to it as _game_obj.
template <class Panel>
void MakePanel(const char* name) {
  GameObject* go = GameObject::Create(name);
  GameObject* root = GameObject::Create(std::string(name) + " Root");
  root->transform()->SetParent(go->transform(), false);
  go->AddComponent<Panel>()->_game_obj = Handle<GameObject>(root);
}

}  // namespace

RecordingFace* RecordFace(GameObject* cat) {
  GameObject* model = cat->GetComponent<Cat5_AI>()->P_Cat.get();
  // The old face is destroyed at once, before the recorder is added. RecordingFace is itself a
  // Swap_Tex, so a lookup by that type then has just one to find.
  Object::DestroyImmediate(model->GetComponent<Swap_Tex>());
  return model->AddComponent<RecordingFace>();
}

void PetSceneTest::SetUp() {
  HeadlessTest::SetUp();
  RegisterGameContent();
  for (const char* name : {"InDoorScene", "OutDoorScene", "KitChenScene", "BedRoomScene"}) {
    SceneManager::Register(name, [this] { Build(); });
  }
}

void PetSceneTest::Enter(const std::string& sceneName) { world().LoadSceneNow(sceneName); }

void PetSceneTest::Build() {
  // Every load starts from an empty Cat, so no pointer into the previous scene is left in it.
  cat = Cat{};
  ground_ = Instantiate(Prefab("_camera_Ground"));
  role_ = Instantiate(Prefab("_camera_Role"));
  rig_ = role_->GetComponent<FollowCameraRig>();
  lens_ = role_->transform()->Find("Camera");

  GameObject* audio = Instantiate(Prefab("AudioManager"));
  music_ = audio->transform()->Find("Music")->gameObject()->GetComponent<AudioSource>();
  effects_ = audio->transform()->Find("Sound")->gameObject()->GetComponent<AudioSource>();

  MakePanel<UIPanelDefaultState>("UIPanelDefaultState");
  MakePanel<UIPanelHappState>("UIPanelHappState");
  needs_ = Instantiate(Prefab("UIPanelpetState"))->GetComponent<UIPanelpetState>();
  Instantiate(Prefab("UIHUD"));

  Cat& c = cat;
  c.root = Instantiate(Prefab("Cat"));
  c.data = NameCat(c.root, "CatAA");
  c.ai = c.root->GetComponent<Cat5_AI>();
  GameObject* model = c.ai->P_Cat.get();
  c.face = RecordFace(c.root);
  c.animator = model->GetComponent<Animator>();
  c.spheres = model->GetComponentsInChildren<SphereCollider>(true);
  c.nav = model->GetComponent<NavMeshAgent>();
  c.move = model->GetComponent<PetMove>();
  c.touch = c.root->GetComponent<PetTouch>();
  c.ani = c.root->GetComponent<GLAniController>();
  c.voice = c.root->GetComponent<AudioSource>();
  c.repeat = c.root->GetComponent<RepeatStateMachine>();
  c.state = c.root->GetComponent<PetState>();

  auto* p = Instantiate(Prefab("PetStatusController"))->GetComponent<PetStatusController>();
  // The controller is pointed at the rig, cameras and cat made above, so it has to come last.
  p->_cameracontrol = Handle<FollowCameraRig>(rig_);
  p->_camera_Ground = Handle<GameObject>(ground_);
  p->_camera_Role = Handle<GameObject>(role_);
  p->_allpetdata.emplace_back(c.data);
}
