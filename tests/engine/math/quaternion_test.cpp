#include "engine/math/quaternion.h"
#include "tests/support/math_assertions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using mathtest::Near;
using mathtest::SameRotation;

Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

TEST(Quaternion, PositiveAnglesTurnClockwiseSeenFromTheAxisTip) {
  struct Case {
    Vector3 axis;
    float angle;
    Vector3 in, out;
  };
  const Case cases[] = {
      {Vector3::up(), 90.0f, Vector3::forward(), Vector3::right()},
      {Vector3::right(), 90.0f, Vector3::up(), Vector3::forward()},
      {Vector3::forward(), 90.0f, Vector3::right(), Vector3::up()},
      {Vector3::up(), -90.0f, Vector3::forward(), Vector3::left()},
      {Vector3::up(), 180.0f, Vector3::forward(), Vector3::back()},
      {Vector3::right(), 90.0f, Vector3::forward(), Vector3::down()},
      {Vector3::forward(), 90.0f, Vector3::up(), Vector3::left()},
      {Vector3::down(), 90.0f, Vector3::forward(), Vector3::left()},
      {Vector3(0.0f, 5.0f, 0.0f), 90.0f, Vector3(0.0f, 0.0f, 2.0f), Vector3(2.0f, 0.0f, 0.0f)},
      {Vector3::up(), 45.0f, Vector3::forward(), Vector3(0.70710678f, 0.0f, 0.70710678f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << " about " << c.axis << " of " << c.in);
    EXPECT_TRUE(Near(Quaternion::AngleAxis(c.angle, c.axis) * c.in, c.out));
  }
  EXPECT_EQ(Quaternion::AngleAxis(30.0f, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, ProductAppliesTheRightOperandFirst) {
  const Quaternion yaw = Quaternion::AngleAxis(90.0f, Vector3::up());
  const Quaternion pitch = Quaternion::AngleAxis(90.0f, Vector3::right());
  // Pitch takes up to forward, then yaw takes forward to right.
  EXPECT_TRUE(Near((yaw * pitch) * Vector3::up(), Vector3::right()));
  EXPECT_TRUE(Near((pitch * yaw) * Vector3::up(), Vector3::forward()));
  const Vector3 v(0.3f, -1.2f, 2.0f);
  EXPECT_TRUE(Near((yaw * pitch) * v, yaw * (pitch * v)));
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
  struct Case {
    float x, y, z;
  };
  const Case cases[] = {{0.0f, 0.0f, 0.0f},   {30.0f, 0.0f, 0.0f},    {0.0f, 45.0f, 0.0f},  {0.0f, 0.0f, 60.0f},
                        {30.0f, 45.0f, 60.0f}, {-20.0f, 200.0f, 10.0f}, {90.0f, 90.0f, 90.0f}, {170.0f, -35.0f, 300.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.z);
    const Quaternion composed = Quaternion::AngleAxis(c.y, Vector3::up()) *
                                Quaternion::AngleAxis(c.x, Vector3::right()) *
                                Quaternion::AngleAxis(c.z, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(c.x, c.y, c.z), composed));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(Vector3(c.x, c.y, c.z)), composed));
  }
  // Worked figures that any other order gets wrong.
  EXPECT_TRUE(Near(Quaternion::Euler(90.0f, 90.0f, 0.0f) * Vector3::up(), Vector3::right()));
  EXPECT_TRUE(Near(Quaternion::Euler(0.0f, 90.0f, 90.0f) * Vector3::up(), Vector3::forward()));
  EXPECT_TRUE(Near(Quaternion::Euler(90.0f, 0.0f, 90.0f) * Vector3::right(), Vector3::forward()));
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 in, out;
  };
  const Case cases[] = {
      {{0.0f, -90.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},     {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
      {{30.0f, 45.0f, 60.0f}, {30.0f, 45.0f, 60.0f}},   {{-30.0f, 200.0f, -45.0f}, {330.0f, 200.0f, 315.0f}},
      {{89.0f, 10.0f, 20.0f}, {89.0f, 10.0f, 20.0f}},   {{-89.0f, 350.0f, 1.0f}, {271.0f, 350.0f, 1.0f}},
      {{10.0f, 725.0f, -370.0f}, {10.0f, 5.0f, 350.0f}}, {{0.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
      {{0.0f, 0.0f, -0.001f}, {0.0f, 0.0f, 359.999f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in);
    const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
      EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.out[i]), 0.0f, 2e-3f) << "axis " << i << " read " << e;
    }
  }
}

TEST(Quaternion, EulerRoundTripsOverAGridOfAngles) {
  for (float x = -85.0f; x < 90.0f; x += 17.0f) {
    for (float y = -360.0f; y <= 360.0f; y += 55.0f) {
      for (float z = -180.0f; z <= 360.0f; z += 65.0f) {
        const Quaternion q = Quaternion::Euler(x, y, z);
        const Vector3 e = q.eulerAngles();
        ASSERT_NEAR(Mathf::DeltaAngle(e.x, x), 0.0f, 2e-3f) << x << " " << y << " " << z;
        ASSERT_NEAR(Mathf::DeltaAngle(e.y, y), 0.0f, 2e-3f) << x << " " << y << " " << z;
        ASSERT_NEAR(Mathf::DeltaAngle(e.z, z), 0.0f, 2e-3f) << x << " " << y << " " << z;
      }
    }
  }
}

TEST(Quaternion, EulerAnglesAtGimbalLockStillRebuildTheRotation) {
  const Vector3 cases[] = {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 20.0f}, {-90.0f, 0.0f, 45.0f}, {270.0f, 100.0f, 10.0f}};
  for (const Vector3& in : cases) {
    SCOPED_TRACE(testing::Message() << in);
    const Quaternion q = Quaternion::Euler(in);
    const Vector3 e = q.eulerAngles();
    EXPECT_EQ(e.z, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-4f));
  }
  EXPECT_TRUE(Near(Quaternion::Euler(90.0f, 30.0f, 0.0f).eulerAngles(), Vector3(90.0f, 30.0f, 0.0f), 1e-3f));
}

TEST(Quaternion, LookRotationOfAxisDirections) {
  struct Case {
    Vector3 forward;
    Quaternion expected;
  };
  const Case cases[] = {
      {Vector3::forward(), Quaternion::identity()},
      {Vector3::right(), Quaternion::AngleAxis(90.0f, Vector3::up())},
      {Vector3::back(), Quaternion::AngleAxis(180.0f, Vector3::up())},
      {Vector3::left(), Quaternion::AngleAxis(-90.0f, Vector3::up())},
      {Vector3(0.0f, 0.0f, 7.0f), Quaternion::identity()},
      {Vector3(1.0f, 0.0f, 1.0f), Quaternion::AngleAxis(45.0f, Vector3::up())},
      {Vector3(0.0f, -1.0f, 1.0f), Quaternion::AngleAxis(45.0f, Vector3::right())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forward);
    const Quaternion q = Quaternion::LookRotation(c.forward);
    EXPECT_TRUE(SameRotation(q, c.expected));
    EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized()));
  }
}

TEST(Quaternion, LookRotationKeepsUpAsCloseAsItCan) {
  Quaternion q = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
  EXPECT_TRUE(Near(q * Vector3::forward(), Vector3::forward()));
  EXPECT_TRUE(Near(q * Vector3::up(), Vector3::right()));

  // A tilted up hint is straightened against forward.
  q = Quaternion::LookRotation(Vector3::right(), Vector3(1.0f, 1.0f, 0.0f));
  EXPECT_TRUE(Near(q * Vector3::forward(), Vector3::right()));
  EXPECT_TRUE(Near(q * Vector3::up(), Vector3::up()));

  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());

  // Looking along the up hint still gives a proper rotation that faces the right way.
  for (const Vector3 f : {Vector3::up(), Vector3::down(), Vector3(0.0f, 3.0f, 0.0f)}) {
    SCOPED_TRACE(testing::Message() << f);
    q = Quaternion::LookRotation(f);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    EXPECT_TRUE(Near(q * Vector3::forward(), f.normalized()));
    EXPECT_NEAR(Vector3::Dot(q * Vector3::up(), f), 0.0f, 1e-5f);
  }
}

TEST(Quaternion, FromToRotation) {
  struct Case {
    Vector3 from, to;
  };
  const Case cases[] = {{Vector3::forward(), Vector3::right()},
                        {Vector3::up(), Vector3(1.0f, 1.0f, 0.0f)},
                        {Vector3(2.0f, 3.0f, -1.0f), Vector3(-4.0f, 0.5f, 2.0f)},
                        {Vector3::right(), Vector3::left()},
                        {Vector3::up(), Vector3::down()},
                        {Vector3::forward(), Vector3::forward() * 3.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized()));
    // The shortest turn: its angle is the angle between the two.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 1e-3f);
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, SlerpHitsEndpointsClampsAndKeepsConstantSpeed) {
  const Quaternion a = Quaternion::AngleAxis(20.0f, Vector3::right());
  const Quaternion b = Quaternion::Euler(10.0f, 120.0f, -30.0f);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.0f), a));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.0f), b));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -0.5f), a));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.5f), b));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -0.5f), a));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 1.5f), b));

  const Quaternion id = Quaternion::identity();
  const Quaternion turn = Quaternion::AngleAxis(160.0f, Vector3::up());
  struct Case {
    float t, degrees;
  };
  const Case cases[] = {{0.25f, 40.0f}, {0.5f, 80.0f}, {0.9f, 144.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(id, turn, c.t), Quaternion::AngleAxis(c.degrees, Vector3::up())));
  }
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(id, Quaternion::AngleAxis(60.0f, Vector3::up()), 2.0f),
                           Quaternion::AngleAxis(120.0f, Vector3::up())));
  // -q is the same rotation; the blend still takes the short way.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(id, Negated(Quaternion::AngleAxis(90.0f, Vector3::up())), 0.5f),
                           Quaternion::AngleAxis(45.0f, Vector3::up())));
  const Quaternion mid = Quaternion::Lerp(id, Quaternion::AngleAxis(90.0f, Vector3::up()), 0.5f);
  EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-6f);
  EXPECT_TRUE(SameRotation(mid, Quaternion::AngleAxis(45.0f, Vector3::up())));
}

TEST(Quaternion, AngleBetweenRotations) {
  const Quaternion id = Quaternion::identity();
  EXPECT_NEAR(Quaternion::Angle(id, Quaternion::AngleAxis(90.0f, Vector3::up())), 90.0f, 1e-4f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::AngleAxis(10.0f, Vector3::up()), Quaternion::AngleAxis(350.0f, Vector3::up())),
              20.0f, 1e-3f);
  const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
  EXPECT_NEAR(Quaternion::Angle(q, Negated(q)), 0.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(q, q * Quaternion::AngleAxis(0.01f, Vector3::forward())), 0.01f, 1e-3f);
}

TEST(Quaternion, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::Euler(35.0f, -70.0f, 110.0f);
  const Vector3 v(1.5f, -2.0f, 0.25f);
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
  // Not unit: the inverse still multiplies back to the identity.
  const Quaternion big(0.0f, 2.0f, 0.0f, 2.0f);
  EXPECT_TRUE(SameRotation(big * Quaternion::Inverse(big), Quaternion::identity()));
  EXPECT_EQ(Quaternion::Inverse(Quaternion(0.0f, 0.0f, 0.0f, 0.0f)), Quaternion::identity());
}

TEST(Quaternion, ToAngleAxisRoundTrips) {
  float angle = -1.0f;
  Vector3 axis;
  Quaternion::AngleAxis(30.0f, Vector3(1.0f, 2.0f, 3.0f)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 30.0f, 1e-4f);
  EXPECT_TRUE(Near(axis, Vector3(1.0f, 2.0f, 3.0f).normalized()));

  Quaternion::AngleAxis(-90.0f, Vector3::up()).ToAngleAxis(angle, axis);
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(angle, axis), Quaternion::AngleAxis(-90.0f, Vector3::up())));

  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_NEAR(axis.magnitude(), 1.0f, 1e-6f);
}

TEST(Quaternion, RotateTowardsStepsWithoutOvershoot) {
  const Quaternion from = Quaternion::identity();
  const Quaternion to = Quaternion::AngleAxis(90.0f, Vector3::up());
  const Quaternion step = Quaternion::RotateTowards(from, to, 30.0f);
  EXPECT_TRUE(SameRotation(step, Quaternion::AngleAxis(30.0f, Vector3::up())));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 200.0f), to));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5.0f), to));
}

TEST(Quaternion, EqualityIsApproximateAndIgnoresSign) {
  const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
  EXPECT_EQ(q, Negated(q));
  EXPECT_EQ(Quaternion::AngleAxis(0.1f, Vector3::up()), Quaternion::identity());
  EXPECT_NE(Quaternion::AngleAxis(0.5f, Vector3::up()), Quaternion::identity());
  EXPECT_NE(q, Quaternion::identity());
}

TEST(Quaternion, NormalizedScalesToUnitAndFallsBackToIdentity) {
  const Quaternion n = Quaternion(0.0f, 3.0f, 0.0f, 4.0f).normalized();
  EXPECT_FLOAT_EQ(n.y, 0.6f);
  EXPECT_FLOAT_EQ(n.w, 0.8f);
  Quaternion z(0.0f, 0.0f, 0.0f, 0.0f);
  z.Normalize();
  EXPECT_EQ(z.w, 1.0f);
  EXPECT_EQ(Quaternion().w, 1.0f);
}

}  // namespace
