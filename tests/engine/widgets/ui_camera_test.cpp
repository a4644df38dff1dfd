/*
 * Drives the UI pointer from queued touches and mouse moves through to button clicks. Each test
 * places widgets in world units, turns world points into screen points with ScreenOf, and steps
 * frames so that the camera code raycasts and sends press and click. Results show up in g_calls,
 * in the buttons' pressed state and in the static pressed, hovered and last hit values of
 * UICamera. Input has to be queued before the step that is to see it.
 */
#include "engine/widgets/ui_camera.h"

#include "engine/physics/box_collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_toggle.h"
#include "engine/widgets/ui_widget.h"
#include "tests/support/headless_test.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

class Counter : public Behaviour {
 public:
  // Adds the object's name, so a test can tell which button was clicked and not just how many
  // clicks came.
  void Clicked() { g_calls.push_back("click " + name()); }
};

// A component that hears the pointer by method name only.
class Handler : public Behaviour {
 public:
  void OnPress() { g_calls.push_back("OnPress " + name()); }
  void OnClick() { g_calls.push_back("OnClick " + name()); }
  static void RegisterMethods(MethodTable& t) {
    t.Add("OnPress", &Handler::OnPress);
    t.Add("OnClick", &Handler::OnClick);
  }
};

// An orthographic UI camera over the whole 480x800 screen, one world unit a pixel, centred on
// the origin: screen (240, 400) looks at world (0, 0).
class UICameraTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_calls.clear();
    uiCamera_ = MakeUICamera("UI Root", Vector3(0, 0, -100));
  }

  GameObject* MakeUICamera(const char* name, Vector3 position) {
    GameObject* go = GameObject::Create(name);
    go->SetTag("UICamera");
    go->transform()->SetPosition(position);
    Camera* cam = go->AddComponent<Camera>();
    cam->SetOrthographic(true);
    // The orthographic size is half the view height, so 400 covers the 800 pixel screen at one
    // unit a pixel.
    cam->SetOrthographicSize(400.0f);
    go->AddComponent<UICamera>();
    return go;
  }

  // A 100x50 widget at world (x, y, z) on the UI layer, with a button whose click is counted.
  UIButton* MakeButton(const char* name, float x, float y, float z = 0.0f) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(UICamera::kUILayer);
    go->transform()->SetPosition(Vector3(x, y, z));
    auto* widget = go->AddComponent<UIWidget>();
    widget->SetDimensions(100, 50);
    // No collider is added by hand: the widget's box collider follows its 100x50 size and is what
    // the pointer hits.
    widget->SetAutoResizeBoxCollider(true);
    auto* button = go->AddComponent<UIButton>();
    button->AddOnClick(go->AddComponent<Counter>(), &Counter::Clicked);
    return button;
  }

  // Moves the origin from the screen centre to its corner: world (50, -100) becomes screen (290,
  // 300).
  static Vector3 ScreenOf(float x, float y) { return Vector3(x + 240.0f, y + 400.0f, 0.0f); }
  // Queues one phase for finger 0 and runs one frame, so successive calls are successive frames of
  // the same touch.
  void Touch(TouchPhase phase, Vector3 screen) {
    QueueTouch(0, phase, screen.x, screen.y);
    Step();
  }

  GameObject* uiCamera_ = nullptr;
};

TEST_F(UICameraTest, ATapOnAButtonClicksItOnce) {
  UIButton* ok = MakeButton("Ok", 50, -100);
  Touch(TouchPhase::Began, ScreenOf(60, -90));
  EXPECT_TRUE(ok->isPressed());
  EXPECT_EQ(UICamera::pressedObject(), ok->gameObject());
  EXPECT_TRUE(g_calls.empty());  // pressed, not clicked yet
  Touch(TouchPhase::Moved, ScreenOf(70, -95));
  EXPECT_TRUE(g_calls.empty());
  Touch(TouchPhase::Ended, ScreenOf(70, -95));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"click Ok"}));
  EXPECT_FALSE(ok->isPressed());
  EXPECT_EQ(UICamera::pressedObject(), nullptr);
  // Idle frames after the release must not repeat the click.
  Step(3);
  EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(UICameraTest, OnlyAPressAndReleaseOnTheSameButtonClick) {
  UIButton* ok = MakeButton("Ok", 0, 0);
  UIButton* cancel = MakeButton("Cancel", 0, 200);

  Touch(TouchPhase::Began, ScreenOf(0, 0));
  // Y 150 falls in the gap between Ok, centred on 0, and Cancel, centred on 200.
  Touch(TouchPhase::Ended, ScreenOf(0, 150));  // released off every button
  Touch(TouchPhase::Began, ScreenOf(0, 0));
  Touch(TouchPhase::Ended, ScreenOf(0, 200));  // released on another button
  Touch(TouchPhase::Began, ScreenOf(0, 150));  // pressed on nothing
  Touch(TouchPhase::Ended, ScreenOf(0, 0));
  Touch(TouchPhase::Began, ScreenOf(0, 0));
  Touch(TouchPhase::Canceled, ScreenOf(0, 0));  // the system took the touch
  EXPECT_TRUE(g_calls.empty());
  EXPECT_FALSE(ok->isPressed());
  EXPECT_FALSE(cancel->isPressed());

  // A normal tap after the failed ones shows that no stale press is left behind to block or
  // misdirect the next click.
  Tap(ScreenOf(0, 200).x, ScreenOf(0, 200).y);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"click Cancel"}));
}

TEST_F(UICameraTest, ATouchThatBeginsAndEndsInOneFrameStillClicks) {
  MakeButton("Ok", 0, 0);
  QueueTouch(0, TouchPhase::Began, 240, 400);
  QueueTouch(0, TouchPhase::Ended, 240, 400);  // only the first listed touch drives the pointer
  Step();
  // Began and Ended shared a frame above, so the release is sent again here, and the total must
  // still be one click.
  Touch(TouchPhase::Ended, ScreenOf(0, 0));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"click Ok"}));
}

TEST_F(UICameraTest, ADisabledButtonDoesNotClickButStillCatchesThePointer) {
  // The camera looks along +z from -100, so Front at z 0 is 100 away and Behind at z 10 is 110
  // away. Front must keep the pointer even while disabled, or the tap would fall through to
  // Behind.
  UIButton* behind = MakeButton("Behind", 0, 0, 10);
  UIButton* front = MakeButton("Front", 0, 0, 0);
  front->SetIsEnabled(false);
  Touch(TouchPhase::Began, ScreenOf(0, 0));
  EXPECT_FALSE(front->isPressed());
  Touch(TouchPhase::Ended, ScreenOf(0, 0));
  EXPECT_TRUE(g_calls.empty());
  EXPECT_FALSE(behind->isPressed());

  front->SetIsEnabled(true);
  front->SetEnabled(false);  // the behaviour off: no click either
  Tap(240, 400);
  EXPECT_TRUE(g_calls.empty());

  front->SetEnabled(true);
  Tap(240, 400);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"click Front"}));
}

TEST_F(UICameraTest, PressAndClickReachComponentsThatRegisterTheNames) {
  GameObject* icon = GameObject::Create("Icon");
  icon->SetLayer(UICamera::kUILayer);
  // The box reaches 20 units each way, so the press at (10, 10) and the release at (-10, -10) are
  // both on it. A click needs the same object, not the same point.
  icon->AddComponent<BoxCollider>()->SetSize(Vector3(40, 40, 0));
  icon->AddComponent<Handler>();
  icon->AddComponent<Counter>();  // no such names: left alone
  auto* toggle = icon->AddComponent<UIToggle>();
  Touch(TouchPhase::Began, ScreenOf(10, 10));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"OnPress Icon"}));
  Touch(TouchPhase::Ended, ScreenOf(-10, -10));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"OnPress Icon", "OnClick Icon"}));
  // The same click also switches the toggle on, so one object can have several listeners.
  EXPECT_TRUE(toggle->value());
}

TEST_F(UICameraTest, TwoUICamerasStillHandleATapOnce) {
  // Both cameras have the button in view, so handling the pointer once per camera would click
  // twice.
  MakeUICamera("Second UI", Vector3(0, 0, -50));
  MakeButton("Ok", 0, 0);
  Tap(240, 400);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"click Ok"}));
}

TEST_F(UICameraTest, RaycastSeesOnlyTheUILayerAndPicksTheNearest) {
  GameObject* world3d = GameObject::Create("Sofa");
  world3d->AddComponent<BoxCollider>()->SetSize(Vector3(500, 500, 1));
  world3d->transform()->SetPosition(Vector3(0, 0, -50));  // nearer than any widget, but not UI

  RaycastHit hit;
  // The sofa covers this point but is not on the UI layer, so there is no hit until widgets are
  // added.
  EXPECT_FALSE(UICamera::Raycast(ScreenOf(0, 0), hit));

  MakeButton("Back", 0, 0, 5);
  MakeButton("Middle", 0, 0, 2);
  MakeButton("Aside", 200, 0, -5);
  ASSERT_TRUE(UICamera::Raycast(ScreenOf(0, 0), hit));
  EXPECT_EQ(hit.gameObject()->name(), "Middle");
  // Middle at z 2 is 102 from the camera at z -100; less the 0.3 to the near plane this gives
  // 101.7. Back at z 5 would give 104.7.
  EXPECT_FLOAT_EQ(hit.distance, 102.0f - 0.3f);  // from the near plane
  ASSERT_TRUE(UICamera::Raycast(ScreenOf(200, 10), hit));
  EXPECT_EQ(hit.gameObject()->name(), "Aside");
  // X 120 is 120 from Middle's centre and 80 from Aside's, beyond the 50 that each reaches
  // sideways.
  EXPECT_FALSE(UICamera::Raycast(ScreenOf(120, 0), hit));

  // Widgets in one plane: the higher depth is on top.
  UIButton* low = MakeButton("Low", -150, 300, 0);
  UIButton* high = MakeButton("High", -150, 300, 0);
  low->GetComponent<UIWidget>()->SetDepth(3);
  high->GetComponent<UIWidget>()->SetDepth(7);
  ASSERT_TRUE(UICamera::Raycast(ScreenOf(-150, 300), hit));
  EXPECT_EQ(hit.gameObject()->name(), "High");
}

TEST_F(UICameraTest, NoEnabledUICameraMeansNoHit) {
  MakeButton("Ok", 0, 0);
  RaycastHit hit;
  Camera* cam = uiCamera_->GetComponent<Camera>();
  // The Camera and the UICamera on the object have separate switches, and turning either off must
  // stop the raycast. The hit after both are on again shows that the misses came from the
  // switches.
  cam->SetEnabled(false);
  EXPECT_FALSE(UICamera::Raycast(ScreenOf(0, 0), hit));
  cam->SetEnabled(true);
  uiCamera_->GetComponent<UICamera>()->SetEnabled(false);
  EXPECT_FALSE(UICamera::Raycast(ScreenOf(0, 0), hit));
  uiCamera_->GetComponent<UICamera>()->SetEnabled(true);
  EXPECT_TRUE(UICamera::Raycast(ScreenOf(0, 0), hit));

  // A camera only sees the screen inside its rect.
  cam->SetRect({0.0f, 0.0f, 0.4f, 1.0f});
  // The rect ends at 0.4 of the 480 pixel width, which is x 192, and the tested point is at x 240.
  EXPECT_FALSE(UICamera::Raycast(ScreenOf(0, 0), hit));
}

TEST_F(UICameraTest, TheHoveredObjectFollowsThePointer) {
  UIButton* ok = MakeButton("Ok", 0, 0);
  Step();
  EXPECT_EQ(UICamera::hoveredObject(), nullptr);
  world().input().QueueMouse(Vector2(240, 400), false);
  Step();
  EXPECT_EQ(UICamera::hoveredObject(), ok->gameObject());
  EXPECT_EQ(UICamera::lastHit().gameObject(), ok->gameObject());
  world().input().QueueMouse(Vector2(10, 10), false);
  Step();
  EXPECT_EQ(UICamera::hoveredObject(), nullptr);
  // Moving onto empty space must clear the last hit as well, or callers would go on seeing the
  // button left behind.
  EXPECT_FALSE(UICamera::lastHit().collider);
}

TEST_F(UICameraTest, AButtonDestroyedWhilePressedIsForgotten) {
  UIButton* ok = MakeButton("Ok", 0, 0);
  Touch(TouchPhase::Began, ScreenOf(0, 0));
  // Destroy waits for the end of the frame, so the object still exists when the next step starts
  // and is gone when it returns. The pressed object must then read as null, and the later release
  // must not reach it.
  Object::Destroy(ok->gameObject());
  Touch(TouchPhase::Stationary, ScreenOf(0, 0));  // gone at the end of this frame
  EXPECT_EQ(UICamera::pressedObject(), nullptr);
  Touch(TouchPhase::Ended, ScreenOf(0, 0));
  EXPECT_TRUE(g_calls.empty());
}

}  // namespace
