/*
 * Prepares the game's content and persistent managers for tests in home scenes, and turns object
 * names into touches. Cats are marked as owned before a scene is entered; after that a tap runs
 * from the object's name through its collider and the main camera to a screen point.
 */
#include "tests/home/rooms_fixture.h"

#include "content/content.h"
#include "content/scenes/home_scenes.h"
#include "core/game_save_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_camera.h"

void RoomsTest::SetUp() {
  HeadlessTest::SetUp();
  RegisterGameContent();
  MakePersistentManagers();
  GameSaveManager::SaveIsLoadName(true);  // a named player: no naming panel over the rooms
}

void RoomsTest::Own(int tag) { GameSaveManager::SavePetIsBuy(kCatNames[tag], true); }

void RoomsTest::Enter(const std::string& scene) { ASSERT_TRUE(world().LoadSceneNow(scene)); }

GameObject* RoomsTest::Named(const std::string& name) const { return GameObject::Find(name); }

Vector3 RoomsTest::ScreenPointOf(const std::string& name) const {
  GameObject* go = Named(name);
  EXPECT_NE(go, nullptr) << name;
  Camera* cam = Camera::main();
  EXPECT_NE(cam, nullptr);
  // The expectations above record a failure but let the function go on, so a missing object or
  // camera still needs this way out before it is dereferenced.
  if (!go || !cam) return Vector3::zero();
  const Collider* c = go->GetComponent<Collider>();
  // An object without a collider is aimed at by its transform's position instead.
  return cam->WorldToScreenPoint(c ? c->bounds().center : go->transform()->position());
}

void RoomsTest::TapObject(const std::string& name) {
  const Vector3 s = ScreenPointOf(name);
  Tap(s.x, s.y);
}

GameObject* RoomsTest::CoverScreenWithWidget() {
  GameObject* ui = GameObject::FindWithTag("UICamera");
  EXPECT_NE(ui, nullptr);
  GameObject* cover = GameObject::Create("Cover");
  cover->SetLayer(UICamera::kUILayer);
  // Parented without keeping the world pose, so the local position below counts from the UI
  // camera.
  cover->transform()->SetParent(ui->transform(), false);
  cover->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 5.0f));
  cover->AddComponent<BoxCollider>()->SetSize(Vector3(100.0f, 100.0f, 1.0f));
  return cover;
}

PetData* RoomsTest::Select(int tag) {
  PetData* cat = pets()->_allpetdata[static_cast<std::size_t>(tag)].get();
  pets()->SetCurrentPetData(cat);
  return cat;
}
