/*
 * Checks the scalar maths helpers mainly through tables of inputs and expected results, with a
 * trace that names the failing row. The cases gather at the edges: halves, negative inputs,
 * wrap-around, empty ranges and the limits of int. The SmoothDamp tests instead run it frame by
 * frame, passing the same velocity variable back in, because the function keeps its motion there
 * between calls.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(Mathf, RoundsHalvesToEven) {
  struct Case {
    float in, out;
  };
  // 0.49999997 is the largest float below one half; adding 0.5 and flooring would wrongly give 1,
  // since the sum rounds up to 1.0.
  const Case cases[] = {{0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},         {-0.5f, -0.0f},
                        {-1.5f, -2.0f}, {-2.5f, -2.0f}, {1.4f, 1.0f},   {0.49999997f, 0.0f}, {-1.6f, -2.0f},
                        {2.5000002f, 3.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Mathf::Round(c.in), c.out);
    // -0.0 equals 0.0, so the comparison above cannot see a lost sign; -0.5 has to round to
    // negative zero.
    EXPECT_EQ(std::signbit(Mathf::Round(c.in)), std::signbit(c.out));
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out));
  }
}

TEST(Mathf, FloorAndCeilGoTowardsTheirInfinity) {
  struct Case {
    float in;
    int floor, ceil;
  };
  // The negative rows tell flooring from a plain cast, which would turn -1.5 into -1 instead of
  // -2.
  const Case cases[] = {{1.5f, 1, 2}, {-1.5f, -2, -1}, {-0.1f, -1, 0}, {3.0f, 3, 3}, {-3.0f, -3, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
    EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
    EXPECT_EQ(Mathf::Floor(c.in), static_cast<float>(c.floor));
    EXPECT_EQ(Mathf::Ceil(c.in), static_cast<float>(c.ceil));
  }
}

TEST(Mathf, RepeatWrapsNegativesIntoTheHalfOpenRange) {
  struct Case {
    float t, length, out;
  };
  // The length itself is excluded, so 3 in a range of 3 wraps to 0. For -7.25 and 2, four lengths
  // are added: -7.25 + 8 = 0.75.
  const Case cases[] = {{-1.0f, 3.0f, 2.0f},      {-370.0f, 360.0f, 350.0f}, {370.0f, 360.0f, 10.0f},
                        {-360.0f, 360.0f, 0.0f},  {3.0f, 3.0f, 0.0f},         {-0.5f, 1.0f, 0.5f},
                        {7.25f, 2.0f, 1.25f},     {-7.25f, 2.0f, 0.75f},      {0.0f, 5.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " mod " << c.length);
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.out);
  }
  // So close below zero that adding the length rounds to the length itself.
  const float r = Mathf::Repeat(-1e-9f, 360.0f);
  EXPECT_GE(r, 0.0f);
  EXPECT_LT(r, 360.0f);
}

TEST(Mathf, PingPongBouncesBetweenZeroAndLength) {
  struct Case {
    float t, out;
  };
  // With length 2 the pattern repeats every 4: 5.5 acts as 1.5, and -1 acts as 3, which is on the
  // way back down at 1.
  const Case cases[] = {{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 1.0f},
                        {4.0f, 0.0f}, {5.5f, 1.5f}, {-1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, 2.0f), c.out);
  }
}

TEST(Mathf, DeltaAngleTakesTheShortWayAcrossZero) {
  struct Case {
    float current, target, out;
  };
  // From 350 to 10 the plain difference is -340, and one full turn more makes it 20. An exact half
  // turn comes out as +180 whichever way it is asked.
  const Case cases[] = {{0.0f, 350.0f, -10.0f}, {350.0f, 10.0f, 20.0f}, {10.0f, 350.0f, -20.0f},
                        {0.0f, 180.0f, 180.0f}, {0.0f, -180.0f, 180.0f}, {0.0f, 540.0f, 180.0f},
                        {720.0f, 10.0f, 10.0f}, {-10.0f, 370.0f, 20.0f}, {90.0f, 90.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
    const float d = Mathf::DeltaAngle(c.current, c.target);
    EXPECT_FLOAT_EQ(d, c.out);
    EXPECT_GE(d, -180.0f);
    EXPECT_LE(d, 180.0f);
  }
}

TEST(Mathf, LerpAngleAndMoveTowardsAngleCrossZero) {
  struct Case {
    float a, b, t, out;
  };
  // LerpAngle does not wrap its result.
  const Case lerps[] = {{350.0f, 10.0f, 0.5f, 360.0f}, {10.0f, 350.0f, 0.5f, 0.0f}, {0.0f, 270.0f, 0.5f, -45.0f},
                        {350.0f, 10.0f, 2.0f, 370.0f}, {350.0f, 10.0f, -1.0f, 350.0f}};
  for (const Case& c : lerps) {
    SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b << " at " << c.t);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(c.a, c.b, c.t), c.out);
  }
  // MoveTowardsAngle lands exactly on target once within reach.
  const Case moves[] = {{350.0f, 10.0f, 5.0f, 355.0f}, {350.0f, 10.0f, 50.0f, 10.0f}, {10.0f, 350.0f, 5.0f, 5.0f},
                        {0.0f, 90.0f, 90.0f, 90.0f}};
  for (const Case& c : moves) {
    SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b << " by " << c.t);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(c.a, c.b, c.t), c.out);
  }
}

TEST(Mathf, InterpolationClampsWhereItShould) {
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -0.5f), 0.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 25.0f), 1.0f);
  // A reversed range works too: (12.5 - 20) / (10 - 20) = 0.75. Equal ends, next, give 0 where the
  // division would have no answer.
  EXPECT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
  EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
  // The eased fraction is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625 of the way to 10.
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  // A negative step moves away from the target.
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -3.0f), -3.0f);
}

TEST(Mathf, SmallScalarHelpers) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
  EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
  EXPECT_EQ(Mathf::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
  EXPECT_EQ(Mathf::Max({3, -1, 2}), 3);
  // An empty list yields 0 rather than reading a first element that is not there.
  EXPECT_EQ(Mathf::Min(std::initializer_list<int>{}), 0);
  EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
  EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.0f);

  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  // The tolerance grows with the operands: this gap of about 0.0001 passes at 1000, while 0.00001
  // fails at 1.
  EXPECT_TRUE(Mathf::Approximately(1000.0f, 1000.0001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-45f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
}

TEST(Mathf, PowersOfTwo) {
  struct Case {
    int in;
    bool isPower;
    int closest;
  };
  // Ties go to the larger power.
  const Case cases[] = {{INT_MIN, false, 1}, {-4, false, 1},  {0, false, 1},   {1, true, 1},
                        {2, true, 2},        {3, false, 4},   {5, false, 4},   {6, false, 8},
                        {12, false, 16},     {90, false, 64}, {100, false, 128}, {1024, true, 1024},
                        {1 << 30, true, 1 << 30}, {INT_MAX, false, 1 << 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPower);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest);
  }
}

TEST(Mathf, SmoothDampReachesTheTargetWithoutOvershoot) {
  struct Case {
    float from, to, smoothTime;
  };
  const Case cases[] = {{0.0f, 10.0f, 0.3f}, {10.0f, -5.0f, 0.3f}, {0.0f, 1.0f, 0.05f}};
  constexpr float dt = 1.0f / 60.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " over " << c.smoothTime);
    float current = c.from;
    float velocity = 0.0f;
    // Multiplying by the direction lets the same two assertions serve rising and falling cases: no
    // step goes backwards and none passes the target.
    const float direction = c.to > c.from ? 1.0f : -1.0f;
    for (int frame = 0; frame < 600; ++frame) {
      const float next = Mathf::SmoothDamp(current, c.to, velocity, c.smoothTime, Mathf::Infinity, dt);
      ASSERT_GE((next - current) * direction, 0.0f) << "frame " << frame;
      ASSERT_LE((next - c.to) * direction, 0.0f) << "frame " << frame;
      current = next;
    }
    EXPECT_NEAR(current, c.to, 1e-4f);
    // Most of the way there after about smoothTime * 2.
    current = c.from;
    // Leftover velocity from the first run would distort this one, which has to start from rest.
    velocity = 0.0f;
    for (float t = 0.0f; t < c.smoothTime * 2.0f; t += dt) {
      current = Mathf::SmoothDamp(current, c.to, velocity, c.smoothTime, Mathf::Infinity, dt);
    }
    EXPECT_GT((current - c.from) / (c.to - c.from), 0.5f);
  }
}

TEST(Mathf, SmoothDampLandsOnTheTargetWhenAStepWouldOvershoot) {
  struct Case {
    float from, to, velocity, smoothTime, dt;
  };
  // Each arrives fast enough that the unclamped step would end past the target.
  const Case cases[] = {{9.5f, 10.0f, 50.0f, 0.3f, 0.1f}, {0.0f, 10.0f, 100.0f, 0.5f, 0.5f},
                        {0.0f, -10.0f, -100.0f, 0.5f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    float velocity = c.velocity;
    EXPECT_EQ(Mathf::SmoothDamp(c.from, c.to, velocity, c.smoothTime, Mathf::Infinity, c.dt), c.to);
    EXPECT_EQ(velocity, 0.0f);
  }
  // From rest even a huge step stops short.
  float velocity = 0.0f;
  const float once = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.1f, Mathf::Infinity, 1.0f);
  EXPECT_GT(once, 9.8f);
  EXPECT_LT(once, 10.0f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndZeroDeltaTime) {
  constexpr float dt = 0.02f;
  float current = 0.0f;
  float velocity = 0.0f;
  for (int frame = 0; frame < 500; ++frame) {
    const float next = Mathf::SmoothDamp(current, 1000.0f, velocity, 0.5f, 5.0f, dt);
    // The extra 0.1% absorbs float rounding in the difference and the division.
    ASSERT_LE((next - current) / dt, 5.0f * 1.001f) << "frame " << frame;
    current = next;
  }
  // Ten seconds at 5 per second cover at most about 50 of the 1000 units, so the target is still
  // far off and the speed has settled at the cap.
  EXPECT_NEAR(velocity, 5.0f, 0.25f);

  float v = 3.0f;
  // A frame of zero length must change neither the value nor the velocity.
  EXPECT_EQ(Mathf::SmoothDamp(1.0f, 2.0f, v, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
  EXPECT_EQ(v, 3.0f);
}

}  // namespace
