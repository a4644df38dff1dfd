/*
 * Gives tests the steps they share inside one of the game's home scenes. The content is registered
 * in SetUp because Enter loads a scene by its name; after that, cats are looked up by their index
 * in the status controller's list.
 */
#include "tests/core/home_scene_fixture.h"

#include "content/scenes/home_scenes.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "home/cat5_ai.h"

void HomeSceneTest::SetUp() {
  HeadlessTest::SetUp();
  RegisterGameContent();
  MakePersistentManagers();
}

void HomeSceneTest::Enter(const std::string& scene) { ASSERT_TRUE(world().LoadSceneNow(scene)); }

void HomeSceneTest::PassRestore() { Advance(0.6f); }

PetData* HomeSceneTest::Cat(int tag) const {
  PetStatusController* p = pets();
  // Returns null for a missing controller or a tag outside the list. Negative tags are refused
  // before the cast, which would turn them into huge indexes.
  if (!p || tag < 0 || tag >= static_cast<int>(p->_allpetdata.size())) return nullptr;
  return p->_allpetdata[static_cast<std::size_t>(tag)].get();
}

void HomeSceneTest::TapCat(int tag, float slop) {
  PetData* cat = Cat(tag);
  ASSERT_NE(cat, nullptr);
  GameObject* target = cat->GetComponent<Cat5_AI>()->P_Cat.get();
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  const Vector3 s = cam->WorldToScreenPoint(target->GetComponent<Collider>()->bounds().center);
  QueueTouch(0, TouchPhase::Began, s.x, s.y);
  // The press gets a frame of its own, so that it and the release are seen as two events.
  Step();
  QueueTouch(0, TouchPhase::Ended, s.x + slop, s.y);
  Step();
}
