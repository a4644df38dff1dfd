#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "tests/support/math_assertions.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using mathtest::Near;

static_assert(!std::is_convertible_v<Vector2, Vector3> && std::is_constructible_v<Vector3, Vector2>);
static_assert(!std::is_convertible_v<Vector3, Vector2> && std::is_constructible_v<Vector2, Vector3>);

TEST(Vector, ConversionsBetweenTwoAndThreeComponents) {
  EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f)), Vector3(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(Vector2(Vector3(1.0f, 2.0f, 3.0f)), Vector2(1.0f, 2.0f));
  constexpr Vector2 folded(Vector3(4.0f, 5.0f, 6.0f));
  static_assert(folded.x == 4.0f && folded.y == 5.0f);
}

TEST(Vector, IndexingReadsAndWritesEachComponent) {
  Vector3 v(1.0f, 2.0f, 3.0f);
  v[1] = 7.0f;
  EXPECT_EQ(v, Vector3(1.0f, 7.0f, 3.0f));
  EXPECT_EQ(v[2], 3.0f);
  Vector4 q(1.0f, 2.0f, 3.0f, 4.0f);
  q[3] = 9.0f;
  EXPECT_EQ(q[3], 9.0f);
  EXPECT_EQ(q[0], 1.0f);
  Vector2 p(1.0f, 2.0f);
  p[0] = 5.0f;
  EXPECT_EQ(p, Vector2(5.0f, 2.0f));
}

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
  struct Case {
    Vector3 a, b, out;
  };
  const Case cases[] = {{Vector3::right(), Vector3::up(), Vector3::forward()},
                        {Vector3::up(), Vector3::forward(), Vector3::right()},
                        {Vector3::forward(), Vector3::right(), Vector3::up()},
                        {Vector3::up(), Vector3::right(), Vector3::back()},
                        {Vector3(2.0f, 0.0f, 0.0f), Vector3(0.0f, 3.0f, 0.0f), Vector3(0.0f, 0.0f, 6.0f)},
                        {Vector3(1.0f, 2.0f, 3.0f), Vector3(2.0f, 4.0f, 6.0f), Vector3::zero()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " x " << c.b);
    EXPECT_EQ(Vector3::Cross(c.a, c.b), c.out);
    EXPECT_EQ(Vector3::Cross(c.b, c.a), -c.out);
  }
}

TEST(Vector3, NormalizedGivesZeroBelowTheThreshold) {
  EXPECT_TRUE(Near(Vector3(3.0f, 0.0f, 4.0f).normalized(), Vector3(0.6f, 0.0f, 0.8f), 1e-7f));
  EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).normalized(), Vector3::zero());
  EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
  EXPECT_TRUE(Near(Vector3(2e-5f, 0.0f, 0.0f).normalized(), Vector3::right()));
  Vector3 v(0.0f, -5.0f, 0.0f);
  v.Normalize();
  EXPECT_EQ(v, Vector3::down());
  EXPECT_EQ(Vector2(1e-6f, 0.0f).normalized(), Vector2::zero());
  EXPECT_TRUE(Near(Vector2(-3.0f, 4.0f).normalized(), Vector2(-0.6f, 0.8f), 1e-7f));
  EXPECT_FLOAT_EQ(Vector4(1.0f, 1.0f, 1.0f, 1.0f).normalized().x, 0.5f);
  EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 1e-6f).normalized(), Vector4::zero());
}

TEST(Vector3, AnglesInDegrees) {
  struct Case {
    Vector3 from, to;
    float angle;
  };
  const Case cases[] = {{Vector3::right(), Vector3::up(), 90.0f},
                        {Vector3::right(), Vector3::left(), 180.0f},
                        {Vector3::right(), Vector3(2.0f, 0.0f, 0.0f), 0.0f},
                        {Vector3(1.0f, 1.0f, 0.0f), Vector3::right(), 45.0f},
                        {Vector3(1.0f, 0.0f, 0.0f), Vector3(-1.0f, 1.0f, 0.0f), 135.0f},
                        {Vector3::zero(), Vector3::up(), 0.0f},
                        // Small enough that a float cosine would round to 1.
                        {Vector3::right(), Vector3(1.0f, 1e-4f, 0.0f), 0.0057295779f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    EXPECT_FLOAT_EQ(Vector3::Angle(c.from, c.to), c.angle);
    EXPECT_FLOAT_EQ(Vector3::Angle(c.to, c.from), c.angle);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2(c.from), Vector2(c.to)), c.angle);
  }
}

TEST(Vector, SignedAngles) {
  // Positive matches the sense of a positive rotation about the axis.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::up(), Vector3::forward(), Vector3::right()), 90.0f);
  // Counter-clockwise is positive in 2D.
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2(-1.0f, -1.0f)), -135.0f);
}

TEST(Vector3, ProjectionsAndReflection) {
  const Vector3 v(1.0f, 2.0f, 3.0f);
  EXPECT_EQ(Vector3::Project(v, Vector3(0.0f, 2.0f, 0.0f)), Vector3(0.0f, 2.0f, 0.0f));
  EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3(0.0f, 5.0f, 0.0f)), Vector3(1.0f, 0.0f, 3.0f));
  EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero()), v);
  EXPECT_TRUE(Near(Vector3::Project(Vector3(2.0f, 0.0f, 0.0f), Vector3(1.0f, 1.0f, 0.0f)), Vector3(1.0f, 1.0f, 0.0f)));
  EXPECT_EQ(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::up()), Vector3(1.0f, 1.0f, 0.0f));
  EXPECT_EQ(Vector2::Reflect(Vector2(1.0f, -1.0f), Vector2::up()), Vector2(1.0f, 1.0f));
  EXPECT_EQ(Vector2::Project(Vector2(3.0f, 4.0f), Vector2::right()), Vector2(3.0f, 0.0f));
}

TEST(Vector3, LengthLimitsAndSteps) {
  EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0.0f, 6.0f, 8.0f), 5.0f), Vector3(0.0f, 3.0f, 4.0f)));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.0f, 3.0f, 4.0f), 5.0f), Vector3(0.0f, 3.0f, 4.0f));
  EXPECT_TRUE(Near(Vector2::ClampMagnitude(Vector2(30.0f, 40.0f), 1.0f), Vector2(0.6f, 0.8f)));

  const Vector3 from(0.0f, 0.0f, 0.0f), to(0.0f, 3.0f, 4.0f);
  EXPECT_TRUE(Near(Vector3::MoveTowards(from, to, 1.0f), Vector3(0.0f, 0.6f, 0.8f)));
  EXPECT_EQ(Vector3::MoveTowards(from, to, 5.0f), to);
  EXPECT_EQ(Vector3::MoveTowards(from, to, 50.0f), to);
  EXPECT_TRUE(Near(Vector3::MoveTowards(from, to, -1.0f), Vector3(0.0f, -0.6f, -0.8f)));
  EXPECT_EQ(Vector3::MoveTowards(to, to, -1.0f), to);
  EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0.0f, 2.0f), 0.5f), Vector2(0.0f, 0.5f));
  EXPECT_EQ(Vector4::MoveTowards(Vector4::zero(), Vector4(0.0f, 0.0f, 0.0f, 2.0f), 0.5f),
            Vector4(0.0f, 0.0f, 0.0f, 0.5f));
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1.0f, 1.0f, 1.0f), Vector3(1.0f, 4.0f, 5.0f)), 5.0f);
}

TEST(Vector3, ComponentWiseHelpers) {
  const Vector3 a(1.0f, -2.0f, 3.0f), b(-4.0f, 5.0f, 0.5f);
  EXPECT_EQ(Vector3::Min(a, b), Vector3(-4.0f, -2.0f, 0.5f));
  EXPECT_EQ(Vector3::Max(a, b), Vector3(1.0f, 5.0f, 3.0f));
  EXPECT_EQ(Vector3::Scale(a, b), Vector3(-4.0f, -10.0f, 1.5f));
  EXPECT_EQ(2.0f * a, a * 2.0f);
  EXPECT_EQ(a / 2.0f, Vector3(0.5f, -1.0f, 1.5f));
  EXPECT_NE(a, b);
  Vector3 c = a;
  c += b;
  c -= a;
  EXPECT_EQ(c, b);
  EXPECT_EQ(Vector2::Min(Vector2(1.0f, 5.0f), Vector2(3.0f, 2.0f)), Vector2(1.0f, 2.0f));
  EXPECT_EQ(Vector4::Max(Vector4(1.0f, 5.0f, 0.0f, -1.0f), Vector4(3.0f, 2.0f, 0.0f, -2.0f)),
            Vector4(3.0f, 5.0f, 0.0f, -1.0f));
}

TEST(Vector, LerpClampsAndLerpUnclampedDoesNot) {
  const Vector3 a(1.0f, 2.0f, 3.0f), b(3.0f, 2.0f, -1.0f);
  EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(2.0f, 2.0f, 1.0f));
  EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(5.0f, 2.0f, -5.0f));
  EXPECT_EQ(Vector2::Lerp(Vector2::zero(), Vector2::one(), 3.0f), Vector2::one());
  EXPECT_EQ(Vector2::LerpUnclamped(Vector2::zero(), Vector2::one(), -1.0f), -Vector2::one());
  EXPECT_EQ(Vector4::Lerp(Vector4::zero(), Vector4::one(), 1.5f), Vector4::one());
}

TEST(Vector3, SlerpTurnsDirectionAndBlendsLength) {
  const Vector3 a = Vector3::right() * 2.0f;
  const Vector3 b = Vector3::forward() * 4.0f;
  struct Case {
    float t;
    Vector3 out;
  };
  const float h = 0.70710678f;
  const Case cases[] = {{0.0f, a},
                        {1.0f, b},
                        {-1.0f, a},
                        {2.0f, b},
                        {0.5f, Vector3(h, 0.0f, h) * 3.0f},
                        // A third of the way turns 30 degrees, not the lerp's 26.6.
                        {1.0f / 3.0f, Vector3(0.8660254f, 0.0f, 0.5f) * (8.0f / 3.0f)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_TRUE(Near(Vector3::Slerp(a, b, c.t), c.out));
  }

  // Opposite directions turn through some perpendicular.
  const Vector3 half = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
  EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(half, Vector3::right()), 0.0f, 1e-5f);
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right(), Vector3::left(), 1.0f), Vector3::left()));

  // With no direction to turn from, the length still blends.
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::zero(), Vector3::up() * 2.0f, 0.5f), Vector3::up()));
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::up(), Vector3::up() * 3.0f, 0.5f), Vector3::up() * 2.0f));
}

TEST(Vector2, TextHasOneDecimalForEachComponent) {
  const struct {
    Vector2 v;
    const char* text;
  } cases[] = {{{708, 180}, "(708.0, 180.0)"}, {{1.25f, -0.04f}, "(1.2, -0.0)"}, {{-3.96f, 1e6f}, "(-4.0, 1000000.0)"}};
  for (const auto& c : cases) EXPECT_EQ(c.v.ToString(), c.text);
}

}  // namespace
