/*
 * Checks which renderers count as visible and when they are told that they have left the view.
 * Each step compares a renderer's world bounds with the views of the cameras, and
 * OnBecameInvisible fires on the change from seen to unseen, not on every unseen frame. The tests
 * therefore step once to have an object seen, change something, step again and read the count kept
 * by its Watcher.
 */
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "tests/support/headless_test.h"
#include "tests/support/math_assertions.h"

#include <vector>

namespace {

// Counts the notifications its object receives, so a test can tell one call from several.
class Watcher : public Behaviour {
 public:
  int invisible = 0;
  void OnBecameInvisible() override { ++invisible; }
};

// An orthographic camera looking straight down at the x-z plane, 10 units each way.
class VisibilityTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition(Vector3(0, 20, 0));
    // A pitch of 90 turns the view from along z to straight down, so z on the ground is the
    // vertical axis of the view.
    go->transform()->SetEulerAngles(Vector3(90, 0, 0));
    camera = go->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // The size is half the view's height, so the view spans z from -10 to 10.
    camera->SetOrthographicSize(10.0f);
  }
  // Makes a one-unit object with a Watcher beside its renderer. Told() relies on that Watcher
  // being there.
  Renderer* Thing(Vector3 at, int layer = 0) {
    GameObject* go = GameObject::Create("Thing");
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    go->AddComponent<Watcher>();
    return go->AddComponent<Renderer>();
  }
  static int Told(Renderer* r) { return r->GetComponent<Watcher>()->invisible; }
  Camera* camera = nullptr;
};

TEST_F(VisibilityTest, BoundsFollowTheObjectsTurnAndScale) {
  Renderer* r = Thing(Vector3(1, 2, 3));
  r->transform()->SetLocalScale(Vector3(2, 4, 6));
  r->transform()->SetEulerAngles(Vector3(0, 90, 0));
  const Bounds b = r->bounds();
  EXPECT_TRUE(mathtest::Near(b.center, Vector3(1, 2, 3)));
  // The yaw of 90 swaps the x and z extents, so the scaled size (2, 4, 6) becomes (6, 4, 2) in
  // world space.
  EXPECT_TRUE(mathtest::Near(b.size(), Vector3(6, 4, 2)));
}

TEST_F(VisibilityTest, ARendererLeavingEveryViewIsToldOnceAndOneNeverSeenNever) {
  Renderer* falling = Thing(Vector3(0, 0, 9));
  Renderer* away = Thing(Vector3(0, 0, 50));
  Step();
  EXPECT_TRUE(falling->isVisible());
  EXPECT_FALSE(away->isVisible());
  // Half a unit of extent decides it: 10.4 - 0.5 = 9.9 is inside, while 10.6 - 0.5 = 10.1 is
  // outside.
  falling->transform()->SetPosition(Vector3(0, 0, 10.4f));  // its bounds still reach 10
  Step();
  EXPECT_EQ(Told(falling), 0);
  falling->transform()->SetPosition(Vector3(0, 0, 10.6f));
  // Three steps out of view still give one notification.
  Step(3);
  EXPECT_EQ(Told(falling), 1);
  EXPECT_EQ(Told(away), 0);
  // Back in view and out again: told again.
  falling->transform()->SetPosition(Vector3(0, 0, 0));
  Step();
  falling->transform()->SetPosition(Vector3(30, 0, 0));
  Step();
  EXPECT_EQ(Told(falling), 2);
}

TEST_F(VisibilityTest, DisablingOrDeactivatingASeenRendererCountsAsLeavingTheView) {
  Renderer* hidden = Thing(Vector3(-3, 0, 0));
  Renderer* deactivated = Thing(Vector3(3, 0, 0));
  Renderer* never = Thing(Vector3(0, 0, 0));
  // Disabled before the first step, so it is never seen and has no view to leave.
  never->SetEnabled(false);
  Step();
  hidden->SetEnabled(false);
  deactivated->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(Told(hidden), 1);
  // The message arrives even though the object is already inactive by the time of the step.
  EXPECT_EQ(Told(deactivated), 1);
  EXPECT_EQ(Told(never), 0);
  Step(2);
  EXPECT_EQ(Told(hidden), 1);
}

TEST_F(VisibilityTest, ACameraSeesOnlyTheLayersOfItsCullingMask) {
  GameObject* ui = GameObject::Create("UI Camera");
  ui->transform()->SetPosition(Vector3(0, 20, 0));
  ui->transform()->SetEulerAngles(Vector3(90, 0, 0));
  auto* uiCamera = ui->AddComponent<Camera>();
  uiCamera->SetOrthographic(true);
  uiCamera->SetOrthographicSize(100.0f);
  uiCamera->SetCullingMask(1 << 5);
  // The masks are complements: the UI camera sees layer 5 alone and the main camera everything
  // else. Each object can thus be visible through one camera at most.
  camera->SetCullingMask(~(1 << 5));
  Renderer* world = Thing(Vector3(0, 0, 0));
  Renderer* widget = Thing(Vector3(50, 0, 0), 5);
  Step();
  EXPECT_TRUE(world->isVisible());
  EXPECT_TRUE(widget->isVisible());
  world->transform()->SetPosition(Vector3(50, 0, 0));  // inside the UI camera's view only
  Step();
  EXPECT_FALSE(world->isVisible());
  EXPECT_EQ(Told(world), 1);
  EXPECT_EQ(camera->backgroundColor(), Color(0, 0, 0, 1));
}

TEST_F(VisibilityTest, APerspectiveCameraSeesWhatIsInFrontWithinItsClipPlanes) {
  // The overhead camera would also see the objects at z 10 and -10, whose bounds reach into its
  // view, and the check on the one behind would fail.
  camera->SetEnabled(false);
  GameObject* go = GameObject::Create("Eye");
  auto* eye = go->AddComponent<Camera>();
  eye->SetFarClipPlane(50.0f);
  Renderer* ahead = Thing(Vector3(0, 0, 10));
  Renderer* behind = Thing(Vector3(0, 0, -10));
  Renderer* beyond = Thing(Vector3(0, 0, 60));
  // At depth 10 and 30 to the side it lies about 72 degrees off the view axis, outside the cone
  // although its depth is within range.
  Renderer* aside = Thing(Vector3(30, 0, 10));
  Step();
  EXPECT_TRUE(ahead->isVisible());
  EXPECT_FALSE(behind->isVisible());
  EXPECT_FALSE(beyond->isVisible());
  EXPECT_FALSE(aside->isVisible());
}

}  // namespace
