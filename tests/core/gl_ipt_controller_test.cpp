/*
 * Feeds queued touches through the tap router and counts what reaches the props in the room. SetUp
 * creates the room camera, the widget camera and the router from prefabs and places a lamp and a
 * gift box in front of the room camera. A test turns a prop's position into a screen point, queues
 * a touch there and steps a frame; the counters then tell whether the touch was delivered or held
 * back by something the widget camera's ray met. Blockers placed during a test get a frame of
 * their own before a touch is queued.
 */
#include "core/gl_ipt_controller.h"

#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_camera.h"
#include "home/light_control.h"
#include "home/touch_gift.h"
#include "tests/support/headless_test.h"

namespace {

// Replaces both reactions of the lamp with counters and does not call the base class, so a
// delivered touch has no other effect. The router reaches it as a LightControl through the virtual
// calls.
class CountingLamp : public LightControl {
 public:
  int clicks = 0, touches = 0;
  void Click() override { ++clicks; }
  void Touch() override { ++touches; }
};

class CountingGift : public TouchGift {
 public:
  int clicks = 0;
  void Click() override { ++clicks; }
};

// The game's room camera moved to the origin, looking along +z at the lamp (straight ahead) and the gift box
// (to the right); the game's widget camera far behind.
class TapRouterTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterPrefabs();
    world().BeginBuild();
    main_ = Instantiate(Prefab("_camera_Ground"), Vector3::zero(), Quaternion::identity())->GetComponent<Camera>();
    uiCamera_ = Instantiate(Prefab("UI Root"))->GetComponent<Camera>();
    lamp_ = MakeProp("Lamp", Vector3(0.0f, 0.0f, 5.0f))->AddComponent<CountingLamp>();
    gift_ = MakeProp("Gift", Vector3(2.0f, 0.0f, 5.0f))->AddComponent<CountingGift>();
    router_ = Instantiate(Prefab("GLIptController"))->GetComponent<GLIptController>();
    world().EndBuild();
    Step();
  }

  // The collider makes the prop something a ray can hit; the component that reacts is added by the
  // caller. Without one, the prop is the silent case tested with the vase.
  static GameObject* MakeProp(const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider>();
    return go;
  }

  // Projects through the room camera, so main_ must still exist. The depth is dropped because
  // touches are given in screen pixels.
  Vector2 ScreenOf(const Component* c) const {
    const Vector3 p = main_->WorldToScreenPoint(c->transform()->position());
    return Vector2(p.x, p.y);
  }
  void Touch(int finger, TouchPhase phase, Vector2 at) { QueueTouch(finger, phase, at.x, at.y); }
  // Something the widget camera's ray meets `distance` in front of its near plane, at the screen centre.
  GameObject* BlockWidgetRay(float distance, int layer = 0) {
    GameObject* go = GameObject::Create("Blocker");
    go->SetLayer(layer);
    // The near plane is taken to lie 0.3 in front of a camera at z -1000, and 0.05 is half the
    // cube's depth, so the cube's front face ends up `distance` away from that plane. For 0.5 the
    // centre is at about -999.15 and the face at about -999.2, half a unit past -999.7.
    go->transform()->SetPosition(Vector3(0.0f, 0.0f, -1000.0f + 0.3f + distance + 0.05f));
    go->AddComponent<BoxCollider>()->SetSize(Vector3(0.1f, 0.1f, 0.1f));
    return go;
  }

  Camera* main_ = nullptr;
  Camera* uiCamera_ = nullptr;
  CountingLamp* lamp_ = nullptr;
  CountingGift* gift_ = nullptr;
  GLIptController* router_ = nullptr;
};

TEST_F(TapRouterTest, FindsTheWidgetCameraByItsTag) {
  EXPECT_EQ(router_->_uiCamera.get(), uiCamera_);
  EXPECT_EQ(GLIptController::instance->get(), router_);
}

TEST_F(TapRouterTest, ATouchBeganOnTheLampClicksOnceAndEveryMovedFrameTouches) {
  const Vector2 at = ScreenOf(lamp_);
  Touch(0, TouchPhase::Began, at);
  Step();
  EXPECT_EQ(lamp_->clicks, 1);
  EXPECT_EQ(lamp_->touches, 0);
  for (int i = 1; i <= 3; ++i) {
    // Shifted by one, two and three pixels, which is small enough to stay on the lamp.
    Touch(0, TouchPhase::Moved, at + Vector2(static_cast<float>(i), 0.0f));
    Step();
  }
  // A resting and a lifted finger add nothing, so the three touches counted below come from the
  // loop alone.
  Touch(0, TouchPhase::Stationary, at);
  Step();
  Touch(0, TouchPhase::Ended, at);
  Step();
  EXPECT_EQ(lamp_->clicks, 1);
  EXPECT_EQ(lamp_->touches, 3);
  EXPECT_EQ(gift_->clicks, 0);
}

TEST_F(TapRouterTest, TheGiftBoxReactsOnlyWhenATouchBeginsOnIt) {
  const Vector2 at = ScreenOf(gift_);
  // Arrives as Moved with no Began before it, so nothing may be counted yet.
  Touch(0, TouchPhase::Moved, at);
  Step();
  EXPECT_EQ(gift_->clicks, 0);
  Touch(0, TouchPhase::Began, at);
  Step();
  Touch(0, TouchPhase::Moved, at);
  Step();
  EXPECT_EQ(gift_->clicks, 1);
  EXPECT_EQ(lamp_->clicks + lamp_->touches, 0);
}

TEST_F(TapRouterTest, TheFirstBeganOrMovedTouchIsTaken) {
  // Both touches arrive in the same frame. Finger 0 merely rests, so the router has to pass over
  // it; if it took the first touch whatever its phase, the lamp would get no click.
  Touch(0, TouchPhase::Stationary, ScreenOf(gift_));
  Touch(1, TouchPhase::Began, ScreenOf(lamp_));
  Step();
  EXPECT_EQ(lamp_->clicks, 1);
  EXPECT_EQ(gift_->clicks, 0);
}

struct BlockCase {
  const char* name;
  float distance;  // in front of the widget camera's near plane
  int layer;
  bool blocked;
};

TEST_F(TapRouterTest, TouchesMeantForTheWidgetsReachNoProp) {
  // The third blocker stands 5 units away, well beyond the one-unit limit, so its layer alone
  // accounts for the block.
  const BlockCase cases[] = {
      {"widget-camera hit within one unit", 0.5f, 0, true},
      {"widget-camera hit beyond one unit", 1.5f, 0, false},
      {"pointer over a widget", 5.0f, UICamera::kUILayer, true},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* blocker = BlockWidgetRay(c.distance, c.layer);
    Step();
    lamp_->clicks = lamp_->touches = 0;
    // The lamp is at the centre of the room camera's view and the blocker at the centre of the
    // widget camera's, so this one point lies over both.
    const Vector2 at = ScreenOf(lamp_);
    Touch(0, TouchPhase::Began, at);
    Step();
    Touch(0, TouchPhase::Moved, at);
    Step();
    Touch(0, TouchPhase::Ended, at);
    Step();
    EXPECT_EQ(lamp_->clicks, c.blocked ? 0 : 1);
    EXPECT_EQ(lamp_->touches, c.blocked ? 0 : 1);
    // Removed at once, so that the next case meets just its own blocker.
    Object::DestroyImmediate(blocker);
  }
}

TEST_F(TapRouterTest, AMovedTouchIsJudgedByTheWidgetRayOfTheTouchThatBegan) {
  GameObject* blocker = BlockWidgetRay(0.5f);
  // Raised off the centre, so the widget ray through the lamp's screen point misses the blocker
  // while the ray through the Began point hits it.
  blocker->transform()->SetPosition(Vector3(0.0f, 0.9f, blocker->transform()->position().z));
  Step();
  // Began near the top of the screen, under the blocker; then moved onto the lamp.
  const Vector3 top = uiCamera_->WorldToScreenPoint(blocker->transform()->position());
  Touch(0, TouchPhase::Began, Vector2(top.x, top.y));
  Step();
  Touch(0, TouchPhase::Moved, ScreenOf(lamp_));
  Step();
  // A fresh widget ray for the moved touch would meet nothing and let one touch through; zero
  // shows that the result from the Began touch still holds.
  EXPECT_EQ(lamp_->touches, 0);
}

TEST_F(TapRouterTest, WithoutAWidgetCameraTheOneUnitTestIsSkipped) {
  router_->_uiCamera.reset();
  // The same distance and layer stop the tap in the cases above; with the camera reference cleared
  // it gets through.
  BlockWidgetRay(0.5f);
  Step();
  Touch(0, TouchPhase::Began, ScreenOf(lamp_));
  Step();
  EXPECT_EQ(lamp_->clicks, 1);
}

TEST_F(TapRouterTest, APropWithoutAComponentOrNoMainCameraDoesNothing) {
  GameObject* plain = MakeProp("Vase", Vector3(-2.0f, 0.0f, 5.0f));
  Touch(0, TouchPhase::Began, ScreenOf(plain->GetComponent<BoxCollider>()));
  Step();
  Object::DestroyImmediate(main_->gameObject());
  // The room camera is gone and ScreenOf cannot be used, so the point is given in pixels directly.
  Touch(0, TouchPhase::Began, Vector2(240.0f, 400.0f));
  Step();
  EXPECT_EQ(lamp_->clicks + gift_->clicks, 0);
}

}  // namespace
