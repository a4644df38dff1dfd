/*
 * Steps a headless world and checks where the rig's transform ends up relative to the anchor it
 * follows. The fixture builds an anchor object and a rig with a camera as its child, so the camera
 * inherits the rig's position without being driven itself. A test moves or turns the anchor, calls
 * Step() to let the rig update, then compares positions.
 */
#include "engine/render/follow_camera_rig.h"

#include "engine/math/quaternion.h"
#include "tests/support/headless_test.h"
#include "tests/support/math_assertions.h"

#include <cmath>

namespace {

constexpr float kEps = 1e-5f;

void ExpectNear(const Vector3& a, const Vector3& b) { EXPECT_TRUE(mathtest::Near(a, b, kEps)); }

class FollowCameraRigTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    cat = GameObject::Create("Cat");
    GameObject* rigObject = GameObject::Create("Rig");
    camera = GameObject::Create("Camera");
    camera->transform()->SetParent(rigObject->transform());
    rig = rigObject->AddComponent<FollowCameraRig>();
    rig->anchor = cat->transform();
    // Behind and above the anchor in the anchor's own heading: 1.5 up and 4 back along z.
    rig->anchorOffset = Vector3(0.0f, 1.5f, -4.0f);
  }
  GameObject* cat = nullptr;
  GameObject* camera = nullptr;
  FollowCameraRig* rig = nullptr;
};

// Yaw alone turns the offset: at yaw 90 the 4 units back along z become -4 along x, while the
// height stays 1.5. Pitch and roll must not tilt it. Looking straight down is the hard case,
// because the forward vector then has no horizontal part to read a heading from.
TEST_F(FollowCameraRigTest, OffsetTurnsWithTheAnchorsYawOnly) {
  const struct {
    const char* label;
    Vector3 euler;
    Vector3 expectedOffset;
  } cases[] = {
      {"facing +z", {0, 0, 0}, {0, 1.5f, -4}},
      {"facing +x", {0, 90, 0}, {-4, 1.5f, 0}},
      {"facing -z", {0, 180, 0}, {0, 1.5f, 4}},
      {"facing -x", {0, -90, 0}, {4, 1.5f, 0}},
      {"pitched and rolled", {35, 90, 20}, {-4, 1.5f, 0}},
      {"looking straight down", {90, 90, 0}, {-4, 1.5f, 0}},
  };
  cat->transform()->SetPosition(Vector3(2, 0.5f, -1));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    cat->transform()->SetEulerAngles(c.euler);
    const Quaternion before = rig->transform()->rotation();
    Step();
    ExpectNear(rig->transform()->position(), Vector3(2, 0.5f, -1) + c.expectedOffset);
    EXPECT_EQ(rig->transform()->rotation().w, before.w);  // the rig's own rotation is the game's
  }
}

TEST_F(FollowCameraRigTest, FollowsAMovingAnchorAndLeavesTheCameraChildAlone) {
  camera->transform()->SetLocalEulerAngles(Vector3(20, 0, 0));
  const Quaternion cameraLocal = camera->transform()->localRotation();
  for (int i = 1; i <= 3; ++i) {
    cat->transform()->SetPosition(Vector3(static_cast<float>(i), 0, 0));
    Step();
    ExpectNear(rig->transform()->position(), Vector3(static_cast<float>(i), 1.5f, -4));
  }
  EXPECT_EQ(camera->transform()->localRotation().x, cameraLocal.x);
  ExpectNear(camera->transform()->position(), Vector3(3, 1.5f, -4));
}

TEST_F(FollowCameraRigTest, WithoutAnAnchorTheRigStaysPut) {
  rig->transform()->SetPosition(Vector3(7, 8, 9));
  // Two ways to have no anchor: cleared here, and destroyed while still assigned below.
  rig->anchor.reset();
  Step();
  EXPECT_EQ(rig->transform()->position(), Vector3(7, 8, 9));
  rig->anchor = cat->transform();
  Object::DestroyImmediate(cat);
  Step();
  EXPECT_EQ(rig->transform()->position(), Vector3(7, 8, 9));
}

}  // namespace
