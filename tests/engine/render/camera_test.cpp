/*
 * Checks how a Camera maps between world, viewport and screen space, how it guards its settings,
 * and how Camera::main chooses among cameras. The fixtures build cameras as components on posed
 * game objects, then compare the point mappings, rays and matrices with hand-computed values and
 * with one another. Screen points are pixels from the bottom left, with z holding the distance
 * along the camera's forward axis. Pixel figures assume the 480 by 800 headless screen unless a
 * test resizes it. The selection tests depend on the order in which cameras are created.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "tests/support/headless_test.h"
#include "tests/support/math_assertions.h"

#include <cmath>
#include <string>

namespace {

constexpr float kEps = 1e-3f;

// A failure is reported at the line inside this helper, so looping callers add SCOPED_TRACE to
// show which case broke. The tolerance is in the units of the points compared: pixels for screen x
// and y, world units otherwise.
void ExpectNear(Vector3 actual, Vector3 expected, float eps = kEps) {
  EXPECT_TRUE(mathtest::Near(actual, expected, eps));
}

float Tan(float degrees) { return std::tan(degrees * 3.14159265358979f / 180.0f); }

// Row-major access into the column-major storage.
float At(const Matrix4x4& m, int row, int col) { return m.m[col * 4 + row]; }

// Computes out = m * in for a column vector and leaves the divide by w to the caller. The arrays
// must not overlap, because out[0] is written before the later rows read in[0].
void Apply(const Matrix4x4& m, const float in[4], float out[4]) {
  for (int r = 0; r < 4; ++r) {
    out[r] = 0.0f;
    for (int c = 0; c < 4; ++c) out[r] += At(m, r, c) * in[c];
  }
}

class CameraTest : public HeadlessTest {
 protected:
  // With no arguments the camera sits at the origin in perspective mode, looking along +z. Euler
  // angles are in degrees.
  Camera* MakeCamera(Vector3 position = {}, Vector3 euler = {}, bool ortho = false) {
    GameObject* go = GameObject::Create("Camera");
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(euler);
    Camera* c = go->AddComponent<Camera>();
    c->SetOrthographic(ortho);
    return c;
  }
};

TEST_F(CameraTest, DefaultsMatchAFreshCamera) {
  Camera* c = MakeCamera();
  EXPECT_FLOAT_EQ(c->fieldOfView(), 60.0f);
  EXPECT_FALSE(c->orthographic());
  EXPECT_FLOAT_EQ(c->orthographicSize(), 5.0f);
  EXPECT_FLOAT_EQ(c->nearClipPlane(), 0.3f);
  EXPECT_FLOAT_EQ(c->farClipPlane(), 1000.0f);
  EXPECT_EQ(c->rect(), (ViewportRect{0, 0, 1, 1}));
  EXPECT_EQ(c->pixelWidth(), 480);
  EXPECT_EQ(c->pixelHeight(), 800);
  EXPECT_FLOAT_EQ(c->aspect(), 480.0f / 800.0f);
}

TEST_F(CameraTest, ScreenCentreMapsToTheForwardRay) {
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    Camera* c = MakeCamera({}, {}, ortho);
    const Ray ray = c->ScreenPointToRay(Vector3(240, 400, 0));
    // Rays start on the near plane, not at the camera position, hence z = 0.3. With a unit
    // direction, two units along the ray is then z = 2.3.
    ExpectNear(ray.origin, Vector3(0, 0, 0.3f));
    ExpectNear(ray.direction, Vector3(0, 0, 1), 1e-5f);
    ExpectNear(ray.GetPoint(2.0f), Vector3(0, 0, 2.3f));
  }
}

TEST_F(CameraTest, ScreenEdgesMeetTheFrustum) {
  Camera* persp = MakeCamera();
  // Half of the default 60 degree field of view is 30, so at depth 10 the half-height is tan(30) *
  // 10 = 5.77, and the 480/800 aspect makes the half-width 3.46.
  const float halfH = Tan(30.0f) * 10.0f;
  const float halfW = halfH * 0.6f;
  // The looser tolerance is in pixels: at this depth one world unit covers about 69 of them, which
  // magnifies float rounding.
  ExpectNear(persp->WorldToScreenPoint(Vector3(halfW, halfH, 10)), Vector3(480, 800, 10), 0.05f);
  ExpectNear(persp->WorldToScreenPoint(Vector3(-halfW, -halfH, 10)), Vector3(0, 0, 10), 0.05f);
  ExpectNear(persp->ScreenToWorldPoint(Vector3(0, 800, 10)), Vector3(-halfW, halfH, 10));

  Camera* ortho = MakeCamera({}, {}, true);
  // Orthographic size is the half-height: 5 units up and 5 * 0.6 = 3 across reach the corner at
  // whatever depth.
  ExpectNear(ortho->WorldToScreenPoint(Vector3(3, 5, 7)), Vector3(480, 800, 7), 0.05f);
  ExpectNear(ortho->ScreenToWorldPoint(Vector3(0, 0, 2)), Vector3(-3, -5, 2));
  // An orthographic ray leaves the near plane straight ahead wherever it starts.
  const Ray edge = ortho->ScreenPointToRay(Vector3(480, 0, 0));
  ExpectNear(edge.origin, Vector3(3, -5, 0.3f));
  ExpectNear(edge.direction, Vector3(0, 0, 1), 1e-5f);
}

TEST_F(CameraTest, AYawedCameraLooksAlongItsForwardWithRightOnTheRight) {
  // Positive yaw turns clockwise seen from above: 90 degrees looks along +x, with -z on the right.
  Camera* c = MakeCamera(Vector3(1, 2, 3), Vector3(0, 90, 0));
  ExpectNear(c->WorldToScreenPoint(Vector3(11, 2, 3)), Vector3(240, 400, 10));
  EXPECT_GT(c->WorldToScreenPoint(Vector3(11, 2, 2)).x, 240.0f);
  const Ray ray = c->ScreenPointToRay(Vector3(240, 400, 0));
  ExpectNear(ray.direction, Vector3(1, 0, 0), 1e-5f);
}

TEST_F(CameraTest, APointBehindTheCameraHasNegativeZ) {
  Camera* persp = MakeCamera(Vector3(0, 0, 5));
  // Screen z is a signed distance from the camera, not from the near plane: 1 - 5 = -4.
  EXPECT_NEAR(persp->WorldToScreenPoint(Vector3(0.5f, 0.5f, 1)).z, -4.0f, kEps);
  Camera* ortho = MakeCamera(Vector3(0, 0, 5), Vector3(0, 180, 0), true);
  // Turned by 180 degrees the camera looks along -z, so the point at z = 9 is 4 behind it and the
  // one at z = 1 is 4 ahead.
  EXPECT_NEAR(ortho->WorldToScreenPoint(Vector3(0, 0, 9)).z, -4.0f, kEps);
  EXPECT_NEAR(ortho->WorldToScreenPoint(Vector3(0, 0, 1)).z, 4.0f, kEps);
}

// The name becomes part of the generated test name, so GoogleTest needs it unique and made of
// letters, digits or underscores.
struct RoundTripCase {
  const char* name;
  bool ortho;
  Vector3 position;
  Vector3 euler;
  ViewportRect rect;
};

class CameraRoundTrip : public CameraTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CameraRoundTrip, ScreenAndWorldPointsRoundTrip) {
  const RoundTripCase& k = GetParam();
  Camera* c = MakeCamera(k.position, k.euler, k.ortho);
  c->SetRect(k.rect);
  // These pixels span the whole screen even when the rect covers part of it, so points outside the
  // viewport must round-trip too. With the rect starting at x = 240 and 240 wide, pixel 17 has
  // viewport x of about -0.93. The depths run from just past the near plane to just short of the
  // far one.
  const Vector3 screens[] = {{240, 400, 10}, {0, 0, 1}, {480, 800, 50}, {17, 623, 0.5f}, {300, 100, 999}};
  for (const Vector3& s : screens) {
    const Vector3 world = c->ScreenToWorldPoint(s);
    ExpectNear(c->WorldToScreenPoint(world), s, 0.02f + s.z * 1e-4f);
    // The ray through the point passes through the world point.
    const Ray ray = c->ScreenPointToRay(s);
    const Vector3 toWorld = world - ray.origin;
    // Projects the world point onto the ray; GetPoint at that distance gives the point back only
    // if it lies on the ray and the direction has unit length.
    const float along = Vector3::Dot(toWorld, ray.direction);
    if (s.z > c->nearClipPlane()) ExpectNear(ray.GetPoint(along), world, 0.02f + s.z * 1e-4f);
  }
  const Vector3 worlds[] = {k.position + Vector3(1, 2, 3), Vector3(-4, 0.5f, 20), Vector3(0, -7, -9)};
  for (const Vector3& w : worlds) {
    const Vector3 s = c->WorldToScreenPoint(w);
    if (s.z <= 0.0f) continue;  // behind: not on screen
    // The allowed error grows with depth, because in perspective a pixel covers more world space
    // farther out: 0.001 at the camera, 0.021 at depth 20.
    ExpectNear(c->ScreenToWorldPoint(s), w, 1e-3f * (1.0f + s.z));
  }
}

// Both projections run at the origin, moved and turned, and in a partial rect. The half-screen
// rect is 240 by 800 pixels, so its aspect is 0.3 instead of 0.6.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraRoundTrip,
    ::testing::Values(RoundTripCase{"PerspectiveAtOrigin", false, {}, {}, {0, 0, 1, 1}},
                      RoundTripCase{"OrthographicAtOrigin", true, {}, {}, {0, 0, 1, 1}},
                      RoundTripCase{"PerspectiveMovedAndTurned", false, {3, -2, 8}, {20, -35, 10}, {0, 0, 1, 1}},
                      RoundTripCase{"OrthographicMovedAndTurned", true, {-5, 1, 2}, {-40, 120, 0}, {0, 0, 1, 1}},
                      RoundTripCase{"PerspectiveInHalfTheScreen", false, {0, 1, -3}, {10, 45, 0}, {0.5f, 0, 0.5f, 1}},
                      RoundTripCase{"OrthographicInACorner", true, {2, 2, 2}, {0, 0, 30}, {0.25f, 0.5f, 0.5f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, MatricesAgreeWithThePointMapping) {
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    Camera* c = MakeCamera(Vector3(1, -2, 3), Vector3(15, 30, -5), ortho);
    const Vector3 world(2, 1, 12);
    const float w4[4] = {world.x, world.y, world.z, 1.0f};
    float cam[4], clip[4];
    Apply(c->worldToCameraMatrix(), w4, cam);
    Apply(c->projectionMatrix(), cam, clip);
    const Vector3 viewport = c->WorldToViewportPoint(world);
    // Camera space keeps +z forward, so its z equals the viewport depth with no sign flip.
    EXPECT_NEAR(cam[2], viewport.z, kEps);
    // Dividing by w gives -1..1 across the view, and the half scale and offset turn that into the
    // viewport's 0..1.
    EXPECT_NEAR(clip[0] / clip[3] * 0.5f + 0.5f, viewport.x, kEps);
    EXPECT_NEAR(clip[1] / clip[3] * 0.5f + 0.5f, viewport.y, kEps);
    // Depth runs -1 at the near plane to 1 at the far plane.
    for (auto [z, ndc] : {std::pair{c->nearClipPlane(), -1.0f}, std::pair{c->farClipPlane(), 1.0f}}) {
      // This point is already in camera space, on the forward axis, so only the projection matrix
      // is applied.
      const float p[4] = {0, 0, z, 1};
      float q[4];
      Apply(c->projectionMatrix(), p, q);
      EXPECT_NEAR(q[2] / q[3], ndc, 1e-4f);
    }
  }
}

TEST_F(CameraTest, ViewportRectPlacesTheCameraOnTheScreen) {
  Camera* c = MakeCamera();
  c->SetRect({0.5f, 0.25f, 0.5f, 0.5f});
  EXPECT_EQ(c->pixelWidth(), 240);
  EXPECT_EQ(c->pixelHeight(), 400);
  EXPECT_FLOAT_EQ(c->aspect(), 0.6f);
  // The rect starts at pixel (240, 200) and is 240 by 400, so its centre is (360, 400). Viewport
  // coordinates are relative to the rect, so there the same point stays at 0.5, 0.5.
  ExpectNear(c->WorldToScreenPoint(Vector3(0, 0, 4)), Vector3(360, 400, 4));
  ExpectNear(c->WorldToViewportPoint(Vector3(0, 0, 4)), Vector3(0.5f, 0.5f, 4));
  c->SetRect({0.75f, -1.0f, 2.0f, 0.5f});  // clamped into the screen
  // The origin is clamped first: y goes from -1 to 0 with the height kept at 0.5, then the width
  // is cut to the 1 - 0.75 = 0.25 that remains.
  EXPECT_EQ(c->rect(), (ViewportRect{0.75f, 0.0f, 0.25f, 0.5f}));
  // Pixel size follows the current screen without another SetRect: 0.25 * 800 = 200.
  Screen::SetSize(800, 480);
  EXPECT_EQ(c->pixelWidth(), 200);
}

TEST_F(CameraTest, BadSettingsAreRefusedWithAnError) {
  struct Case {
    const char* what;
    void (*apply)(Camera&);
    float (*read)(const Camera&);
    float kept;
  };
  // Each kept value is the default of a fresh camera. NaN has its own case because every ordered
  // comparison with it is false, so a plain "too small or too large" test would let it through.
  // The last two cases cross the default planes at 0.3 and 1000.
  const Case cases[] = {
      {"fov zero", [](Camera& c) { c.SetFieldOfView(0.0f); }, [](const Camera& c) { return c.fieldOfView(); }, 60.0f},
      {"fov 180", [](Camera& c) { c.SetFieldOfView(180.0f); }, [](const Camera& c) { return c.fieldOfView(); }, 60.0f},
      {"fov nan", [](Camera& c) { c.SetFieldOfView(std::nanf("")); }, [](const Camera& c) { return c.fieldOfView(); },
       60.0f},
      {"size", [](Camera& c) { c.SetOrthographicSize(-1.0f); }, [](const Camera& c) { return c.orthographicSize(); },
       5.0f},
      {"near zero", [](Camera& c) { c.SetNearClipPlane(0.0f); }, [](const Camera& c) { return c.nearClipPlane(); },
       0.3f},
      {"near past far", [](Camera& c) { c.SetNearClipPlane(2000.0f); },
       [](const Camera& c) { return c.nearClipPlane(); }, 0.3f},
      {"far before near", [](Camera& c) { c.SetFarClipPlane(0.1f); }, [](const Camera& c) { return c.farClipPlane(); },
       1000.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Clearing the log for each case makes the count below cover this one setter call, which must
    // report exactly one error.
    Debug::ClearEntries();
    Camera* c = MakeCamera();
    k.apply(*c);
    EXPECT_FLOAT_EQ(k.read(*c), k.kept);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
  }
}

class MainCameraTest : public CameraTest {
 protected:
  Camera* Tagged(const char* name, const char* tag = "MainCamera") {
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    return go->AddComponent<Camera>();
  }
};

TEST_F(MainCameraTest, PicksTheFirstEnabledTaggedCameraOnAnActiveObject) {
  EXPECT_EQ(Camera::main(), nullptr);
  // Three cameras that each miss one condition: enabled, active or tagged. They stay in the scene,
  // so the later checks also show that they are passed over.
  Camera* disabled = Tagged("Disabled");
  disabled->SetEnabled(false);
  Camera* inactive = Tagged("Inactive");
  inactive->gameObject()->SetActive(false);
  Camera* untagged = Tagged("Untagged", "Untagged");
  EXPECT_EQ(Camera::main(), nullptr);

  Camera* first = Tagged("First");
  Camera* second = Tagged("Second");
  EXPECT_EQ(Camera::main(), first);
  // allCameras ignores the tag but still leaves out disabled cameras and those on inactive
  // objects; the rest come in creation order.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{untagged, first, second}));

  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject()->SetActive(false);
  // With first disabled and second inactive, this camera becomes the sole candidate, which shows
  // that eligibility is judged at the time of the call.
  inactive->gameObject()->SetActive(true);
  EXPECT_EQ(Camera::main(), inactive);
  // Destroying the object takes its camera out of the selection at once, so the pointer must not
  // be used afterwards.
  Object::DestroyImmediate(inactive->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(MainCameraTest, OrderIsTheCamerasCreationNotTheObjects) {
  GameObject* older = GameObject::Create("Older");
  GameObject* newer = GameObject::Create("Newer");
  older->SetTag("MainCamera");
  newer->SetTag("MainCamera");
  // The newer object gets its camera first, so a search that walked objects in creation order
  // would wrongly return the one on older.
  Camera* onNewer = newer->AddComponent<Camera>();
  older->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), onNewer);
}

}  // namespace
