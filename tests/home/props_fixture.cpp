/*
 * Loads the game's real content for the prop tests and turns objects in the scene into screen
 * touches. SetUp registers the content and creates the managers, and Enter must then load a scene
 * before the other helpers can find cats, props or cameras. The tap helpers project a collider's
 * centre through the main camera and queue touches there, so they depend on where that camera
 * stands at the call.
 */
#include "tests/home/props_fixture.h"

#include "content/content.h"
#include "content/scenes/home_scenes.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_camera.h"
#include "home/cat5_ai.h"

void PropsTest::SetUp() {
  HeadlessTest::SetUp();
  RegisterGameContent();
  MakePersistentManagers();
}

// A failed load ends only this function; the calling test carries on with the failure recorded.
void PropsTest::Enter(const std::string& scene) { ASSERT_TRUE(world().LoadSceneNow(scene)); }

PetData* PropsTest::Cat(int tag) const {
  PetStatusController* p = pets();
  // The tag is an index into the list of pets, and a negative or too large one gives null.
  if (!p || tag < 0 || tag >= static_cast<int>(p->_allpetdata.size())) return nullptr;
  return p->_allpetdata[static_cast<std::size_t>(tag)].get();
}

Vector3 PropsTest::ScreenPointOf(const Collider* collider) const {
  Camera* cam = Camera::main();
  // The negative depth reads as behind the camera, so TapObject stops at its depth check when the
  // collider is missing.
  if (!cam || !collider) return Vector3(-1.0f, -1.0f, -1.0f);
  return cam->WorldToScreenPoint(collider->bounds().center);
}

void PropsTest::TurnAsLoaded(int tag) {
  PetData* cat = Cat(tag);
  ASSERT_NE(cat, nullptr);
  cat->GetComponent<Cat5_AI>()->P_Cat->transform()->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

void PropsTest::SelectByTap(int tag) {
  PetData* cat = Cat(tag);
  ASSERT_NE(cat, nullptr);
  GameObject* target = cat->GetComponent<Cat5_AI>()->P_Cat.get();
  // Measured once for both touches. The final check fails if something else lies in front of the
  // cat at that point.
  const Vector3 s = ScreenPointOf(target->GetComponent<Collider>());
  QueueTouch(0, TouchPhase::Began, s.x, s.y);
  Step();
  QueueTouch(0, TouchPhase::Ended, s.x, s.y);
  Step();
  ASSERT_EQ(pets()->_current_petdata.get(), cat);
}

void PropsTest::TapObject(const std::string& name) {
  GameObject* go = GameObject::Find(name);
  ASSERT_NE(go, nullptr) << name;
  const Vector3 s = ScreenPointOf(go->GetComponent<Collider>());
  ASSERT_GT(s.z, 0.0f) << name << " is behind the main camera";
  ASSERT_TRUE(s.x >= 0.0f && s.y >= 0.0f && s.x < static_cast<float>(Screen::width()) &&
              s.y < static_cast<float>(Screen::height()))
      << name << " is off the screen at " << s.x << ", " << s.y;
  Tap(s.x, s.y);
}

GameObject* PropsTest::CoverScreenWithWidget() {
  GameObject* ui = GameObject::FindWithTag("UICamera");
  GameObject* cover = GameObject::Create("Cover");
  cover->SetLayer(UICamera::kUILayer);
  cover->transform()->SetParent(ui->transform(), false);
  cover->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 1.0f));
  cover->AddComponent<BoxCollider>()->SetSize(Vector3(100.0f, 100.0f, 0.1f));
  return cover;
}
