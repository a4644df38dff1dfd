// An executable of its own: its counting operator new must not reach any other test.
#include "tests/support/counting_new.h"

#include "content/content.h"
#include "content/scenes/home_scenes.h"
#include "core/game_save_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_camera.h"
#include "tests/support/headless_test.h"

#include <gtest/gtest.h>

namespace {

// The living room with the whole household, its animators, behaviour states and music, past the restore,
// the first save of the time and the need alerts' start delay.
class HomeFrameAllocTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterGameContent();
    for (const char* cat : kCatNames) GameSaveManager::SavePetIsBuy(cat, true);
    MakePersistentManagers();
    world().LoadSceneNow("InDoorScene");
    Step(240);
  }
};

TEST_F(HomeFrameAllocTest, ARunningHomeSceneAllocatesNothingPerFrame) {
  const long long before = g_heapAllocations.load();
  Step(3600);
  EXPECT_EQ(g_heapAllocations.load() - before, 0);
}

// The pointer resting on a shown widget: the UI camera's hover ray hits it every frame.
TEST_F(HomeFrameAllocTest, APointerRestingOnAWidgetAllocatesNothingPerFrame) {
  GameObject* widget = nullptr;
  for (BoxCollider* c : world().FindObjectsOfType<BoxCollider>()) {
    if (c->enabled() && c->gameObject()->layer() == UICamera::kUILayer) widget = c->gameObject();
  }
  ASSERT_NE(widget, nullptr);
  GameObject* ui = GameObject::FindWithTag("UICamera");
  ASSERT_NE(ui, nullptr);
  const Vector3 middle = widget->GetComponent<BoxCollider>()->bounds().center;
  const Vector3 s = ui->GetComponent<Camera>()->WorldToScreenPoint(middle);
  world().input().QueueMouse(Vector2(s.x, s.y), false);
  Step(2);
  ASSERT_NE(UICamera::hoveredObject(), nullptr);

  const long long before = g_heapAllocations.load();
  Step(600);
  EXPECT_EQ(g_heapAllocations.load() - before, 0);
  EXPECT_NE(UICamera::hoveredObject(), nullptr);
}

}  // namespace
