/*
 * Steps three camera components frame by frame and compares the resulting view with expected
 * numbers or the engine's own math. The fit tests build the room camera for a screen size, adjust
 * its fields, then run the first frame, where the fit happens. The follow tests enter a scene,
 * wire a camera, a target and a look-at point to the manager, and check limits, path and turn. The
 * last test moves a target about and checks where a chase rig ends up.
 */
#include "home/camera_adjust.h"
#include "home/pet_camera_manager.h"
#include "home/smooth_follow.h"

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/math/mathf.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "tests/home/rooms_fixture.h"
#include "tests/support/math_assertions.h"

using mathtest::Near;
using Area = PetStatusController::EnumIndoorStatus;

namespace {

// ---- Screen fit ----

struct FitCase {
  int width, height;
  float fov;
};

const FitCase kFits[] = {
    {1080, 1920, 64.0f},  // 60 x (1920 / 1080) / (800 / 480)
    {1536, 2048, 48.0f},
    {720, 1600, 70.0f},   // 80, at most 70
    {1920, 1080, 40.0f},  // 20.25, at least 40
    {480, 800, 60.0f},
};

class CameraAdjustTest : public RoomsTest {
 protected:
  // The room camera as its prefab makes it, fitted at its first frame on a screen of the given size.
  Camera* Fitted(int width, int height, bool orthographic = false) {
    // The screen is sized before the camera exists. No frame runs in here, so a caller can still
    // change the adjuster's fields before its first Step().
    Screen::SetSize(width, height);
    GameObject* go = Instantiate(Prefab("_camera_Ground"));
    Camera* camera = go->GetComponent<Camera>();
    camera->SetOrthographic(orthographic);
    adjust = go->GetComponent<CameraAdjust>();
    return camera;
  }
  CameraAdjust* adjust = nullptr;
};

TEST_F(CameraAdjustTest, TheFieldOfViewFollowsTheScreensAspectWithinItsLimits) {
  for (const FitCase& c : kFits) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    Camera* camera = Fitted(c.width, c.height);
    Step();
    EXPECT_NEAR(camera->fieldOfView(), c.fov, 1e-3f);
    EXPECT_NEAR(adjust->rate1, 800.0f / 480.0f, 1e-6f);
    EXPECT_NEAR(adjust->rate2, static_cast<float>(c.height) / static_cast<float>(c.width), 1e-6f);
  }
}

TEST_F(CameraAdjustTest, AnOrthographicCameraGetsTheSizeAndTheBackgroundScalesByTheRatio) {
  Camera* camera = Fitted(1080, 1920, true);
  // Read before the fit: in orthographic mode the result goes to the size, and the field of view
  // must stay exactly this.
  const float fov = camera->fieldOfView();
  GameObject* bg = GameObject::Create("Bg");
  adjust->IsSetBg = true;
  adjust->BgTrans = bg->transform();
  adjust->BgScale = Vector3(2.0f, 3.0f, 1.0f);
  Step();
  EXPECT_NEAR(camera->orthographicSize(), 64.0f, 1e-3f);
  EXPECT_EQ(camera->fieldOfView(), fov);
  // 1.7778 / 1.6667 = 1.0667, so 60 becomes a size of 64 and the scale (2, 3, 1) becomes about
  // (2.133, 3.2, 1.067).
  const float ratio = (1920.0f / 1080.0f) / (800.0f / 480.0f);
  EXPECT_TRUE(Near(bg->transform()->localScale(), Vector3(2.0f, 3.0f, 1.0f) * ratio, 1e-5f));
}

TEST_F(CameraAdjustTest, AZeroSizeLeavesTheCameraAndTheBackgroundAsTheyWere) {
  struct Case {
    const char* name;
    int screenWidth;
    float width, height;
  };
  // Each case zeroes one number the ratio divides by: the screen width, the design width, or the
  // design height, which makes the design ratio itself 0.
  const Case cases[] = {{"screen width", 0, 480, 800}, {"design width", 1080, 0, 800}, {"design height", 1080, 480, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Camera* camera = Fitted(c.screenWidth, 1920);
    const float fov = camera->fieldOfView();
    GameObject* bg = GameObject::Create("Bg");
    adjust->width = c.width;
    adjust->height = c.height;
    adjust->IsSetBg = true;
    adjust->BgTrans = bg->transform();
    adjust->BgScale = Vector3(2.0f, 2.0f, 2.0f);
    Step();
    EXPECT_EQ(camera->fieldOfView(), fov);
    EXPECT_EQ(bg->transform()->localScale(), Vector3::one());
  }
}

// ---- Follow camera ----

// Scenes holding only the household's controller, under names the box looks for.
class PetCameraManagerTest : public RoomsTest {
 protected:
  void SetUp() override {
    RoomsTest::SetUp();
    for (const char* name : {"InDoorScene", "OutDoorScene", "Elsewhere"}) {
      SceneManager::Register(name, [] { Instantiate(Prefab("PetStatusController")); });
    }
  }
  void Rig(const std::string& scene, Vector3 cameraAt, Vector3 followAt) {
    Enter(scene);
    camera = GameObject::Create("Camera")->transform();
    camera->SetPosition(cameraAt);
    follow = GameObject::Create("Follow")->transform();
    follow->SetPosition(followAt);
    look = GameObject::Create("Look")->transform();
    manager = GameObject::Create("PetCameraManager")->AddComponent<PetCameraManager>();
    manager->camera_control.camera = camera;
    manager->camera_control.target_to_follow = follow;
    manager->camera_control.target_to_lookat = look;
  }

  Transform* camera = nullptr;
  Transform* follow = nullptr;
  Transform* look = nullptr;
  PetCameraManager* manager = nullptr;
};

struct FollowCase {
  const char* name;
  const char* scene;
  Area area;
  Vector3 cameraAt, followAt;
  Vector3 min, max;  // where the camera must stay
};

// Every target lies outside its box, so only the limits can hold the camera in. With the bedroom's
// target at x -4, for instance, the camera may not go below x 7.6.
const FollowCase kFollows[] = {
    {"living room, target low", "InDoorScene", Area::Indoor, {0, 2, 0}, {0, 0.2f, 0}, {-6.8f, 1, -5}, {6.8f, 3.5f, 5}},
    {"bedroom, target far right", "InDoorScene", Area::BedRoom, {10, 2, -3}, {40, 2, -3}, {7.6f, 1, -7},
     {18.5f, 3.5f, 0.11f}},
    {"bedroom, target in the living room", "InDoorScene", Area::BedRoom, {10, 2, -3}, {-4, 2, 3}, {7.6f, 1, -7},
     {18.5f, 3.5f, 0.11f}},
    {"yard", "OutDoorScene", Area::Indoor, {-30, 5, 60}, {-200, 40, 300}, {-67, 2, 43}, {0, 10, 74}},
    {"yard, the other way", "OutDoorScene", Area::Indoor, {-30, 5, 60}, {100, -5, -100}, {-67, 2, 43}, {0, 10, 74}},
    {"another scene pins the camera at the origin", "Elsewhere", Area::Indoor, {5, 5, 5}, {9, 9, 9}, {0, 0, 0},
     {0, 0, 0}},
};

TEST_F(PetCameraManagerTest, TheFollowStaysInTheBoxOfTheSceneAndArea) {
  for (const FollowCase& c : kFollows) {
    SCOPED_TRACE(c.name);
    Rig(c.scene, c.cameraAt, c.followAt);
    // Written after the scene is entered, since the scene brings its own controller, and before
    // the first step, since the box is checked from that step on.
    pets()->_currentIndoorStatue = c.area;
    for (int i = 0; i < 600; ++i) {
      Step();
      const Vector3 p = camera->position();
      ASSERT_TRUE(p.x >= c.min.x && p.x <= c.max.x && p.y >= c.min.y && p.y <= c.max.y && p.z >= c.min.z &&
                  p.z <= c.max.z)
          << p;
    }
  }
}

TEST_F(PetCameraManagerTest, APositionStepIsASphericalInterpolationAndTheViewTurnsFiveTimesFaster) {
  Rig("OutDoorScene", {-60, 5, 50}, {-10, 5, 70});
  const float dt = 0.15f;
  // 0.4995, about halfway. Both ends lie inside the yard's box, so its limits do not disturb the
  // path.
  const float t = 3.33f * dt;
  const Vector3 from = camera->position(), to = follow->position();
  look->SetPosition(Vector3(-30, 2, 60));
  const Quaternion turned = camera->rotation();
  Step(1, dt);
  EXPECT_TRUE(Near(camera->position(), Vector3::Slerp(from, to, t), 1e-4f));
  // Near halfway the arc around the origin runs about 5 units outside the straight line, which
  // tells the two interpolations apart.
  EXPECT_FALSE(Near(camera->position(), Vector3::Lerp(from, to, t), 0.1f));
  // The aim is taken from the position after the step: the camera moves first, then turns from the
  // rotation it had before.
  const Quaternion aim = Quaternion::LookRotation(look->position() - camera->position());
  EXPECT_TRUE(camera->rotation() == Quaternion::Slerp(turned, aim, t * 5.0f));
}

TEST_F(PetCameraManagerTest, TheDeviceRestRotationIsDownMinusTheAcceleration) {
  // Set before the rig is built, as no frame runs afterwards. Down (0, -1, 0) minus (0.5, -0.25,
  // 0) is (-0.5, -0.75, 0).
  world().input().SetAcceleration(Vector3(0.5f, -0.25f, 0.0f));
  Rig("Elsewhere", {}, {});
  EXPECT_EQ(manager->device_default_rotation, Vector3(-0.5f, -0.75f, 0.0f));
}

// ---- Chase rig ----

TEST_F(RoomsTest, SmoothFollowWithDampingsZeroKeepsItsYawAndHeightAtItsDistanceBehind) {
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetPosition(Vector3(1, 0, 2));
  // The target's yaw of 70 differs from the rig's 30, so a rig that turned with its target would
  // miss the expected place.
  target->transform()->SetRotation(Quaternion::Euler(0, 70, 0));
  auto* rig = GameObject::Create("Chase")->AddComponent<Cat::SmoothFollow>();
  rig->transform()->SetPosition(Vector3(0, 3, 0));
  rig->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
  rig->target = target->transform();
  rig->distance = 4.0f;
  for (const Vector3 at : {Vector3(1, 0, 2), Vector3(-5, 2, 8), Vector3(3, -1, -4)}) {
    target->transform()->SetPosition(at);
    Step();
    // Four units along yaw 30 are (2, 0, 3.464), so a target at (1, 0, 2) puts the rig at (-1, 3,
    // -1.464).
    Vector3 expected = at - Quaternion::Euler(0, 30, 0) * Vector3::forward() * 4.0f;
    expected.y = 3.0f;
    EXPECT_TRUE(Near(rig->transform()->position(), expected, 1e-4f));
    EXPECT_TRUE(Near(rig->transform()->forward(), (at - expected).normalized(), 1e-4f));
  }
  // Without a target, a frame leaves the rig where it is.
  rig->target = nullptr;
  const Vector3 kept = rig->transform()->position();
  Step();
  EXPECT_EQ(rig->transform()->position(), kept);
}

}  // namespace
