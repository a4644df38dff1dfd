#include "engine/math/matrix4x4.h"
#include "tests/support/math_assertions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using mathtest::Near;

testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
  for (int i = 0; i < 16; ++i) {
    if (std::fabs(actual.m[i] - expected.m[i]) > tolerance) {
      return testing::AssertionFailure() << "element (" << i % 4 << ", " << i / 4 << ") is " << actual.m[i]
                                         << ", expected " << expected.m[i];
    }
  }
  return testing::AssertionSuccess();
}

Matrix4x4 FromRows(const float (&rows)[4][4]) {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) r(row, col) = rows[row][col];
  }
  return r;
}

TEST(Matrix4x4, StorageIsColumnMajor) {
  const Matrix4x4 t = Matrix4x4::Translate(Vector3(5.0f, 6.0f, 7.0f));
  EXPECT_EQ(t.m[12], 5.0f);
  EXPECT_EQ(t.m[13], 6.0f);
  EXPECT_EQ(t.m[14], 7.0f);
  EXPECT_EQ(t(0, 3), 5.0f);
  EXPECT_EQ(t.GetColumn(3), Vector4(5.0f, 6.0f, 7.0f, 1.0f));
  EXPECT_EQ(t.GetRow(0), Vector4(1.0f, 0.0f, 0.0f, 5.0f));

  Matrix4x4 m;
  m(1, 2) = 3.0f;
  EXPECT_EQ(m.m[2 * 4 + 1], 3.0f);
  m.SetColumn(0, Vector4(1.0f, 2.0f, 3.0f, 4.0f));
  EXPECT_EQ(m.m[3], 4.0f);
  EXPECT_EQ(m.GetRow(2), Vector4(3.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(m.transpose()(2, 1), 3.0f);
  EXPECT_EQ(m.transpose().GetColumn(0), m.GetRow(0));
  EXPECT_EQ(Matrix4x4().m[15], 0.0f);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
  struct Case {
    Vector3 t;
    Quaternion q;
    Vector3 s;
    Vector3 p;
  };
  const Case cases[] = {
      {Vector3::zero(), Quaternion::identity(), Vector3::one(), Vector3(1.0f, 2.0f, 3.0f)},
      {Vector3(1.0f, 0.0f, 0.0f), Quaternion::AngleAxis(90.0f, Vector3::up()), Vector3(2.0f, 1.0f, 1.0f),
       Vector3::forward()},
      {Vector3(-3.0f, 4.0f, 0.5f), Quaternion::Euler(30.0f, -45.0f, 100.0f), Vector3(1.0f, -2.0f, 0.5f),
       Vector3(0.25f, -1.0f, 2.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " " << c.q << " " << c.s);
    const Matrix4x4 trs = Matrix4x4::TRS(c.t, c.q, c.s);
    const Vector3 expected = c.q * Vector3::Scale(c.s, c.p) + c.t;
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(c.p), expected));
    EXPECT_TRUE(Near(trs.MultiplyPoint(c.p), expected));
    EXPECT_TRUE(Near(trs.MultiplyVector(c.p), c.q * Vector3::Scale(c.s, c.p)));
    EXPECT_TRUE(NearMatrix(trs, Matrix4x4::Translate(c.t) * Matrix4x4::Rotate(c.q) * Matrix4x4::Scale(c.s)));
  }
  // Forward, yawed 90 and then moved along x.
  EXPECT_TRUE(Near(Matrix4x4::TRS(Vector3(1.0f, 0.0f, 0.0f), Quaternion::AngleAxis(90.0f, Vector3::up()),
                                  Vector3(1.0f, 1.0f, 3.0f))
                       .MultiplyPoint3x4(Vector3::forward()),
                   Vector3(4.0f, 0.0f, 0.0f)));
}

TEST(Matrix4x4, ProductAppliesTheRightOperandFirst) {
  const Matrix4x4 move = Matrix4x4::Translate(Vector3(0.0f, 0.0f, 5.0f));
  const Matrix4x4 yaw = Matrix4x4::Rotate(Quaternion::AngleAxis(90.0f, Vector3::up()));
  EXPECT_TRUE(Near((move * yaw).MultiplyPoint(Vector3::forward()), Vector3(1.0f, 0.0f, 5.0f)));
  EXPECT_TRUE(Near((yaw * move).MultiplyPoint(Vector3::forward()), Vector3(6.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(NearMatrix(Matrix4x4::identity() * yaw, yaw, 0.0f));

  const Matrix4x4 a = FromRows({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}});
  const Matrix4x4 b = FromRows({{1, 0, 2, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {3, 0, 0, 1}});
  EXPECT_TRUE(NearMatrix(a * b, FromRows({{13, 2, 5, 4}, {29, 6, 17, 8}, {45, 10, 29, 12}, {61, 14, 41, 16}}), 0.0f));
  EXPECT_EQ(a * Vector4(1.0f, 0.0f, 0.0f, 1.0f), Vector4(5.0f, 13.0f, 21.0f, 29.0f));
}

TEST(Matrix4x4, InverseRoundTrips) {
  const Matrix4x4 cases[] = {
      Matrix4x4::identity(),
      Matrix4x4::TRS(Vector3(3.0f, -2.0f, 7.0f), Quaternion::Euler(20.0f, 130.0f, -60.0f), Vector3(2.0f, 0.5f, 3.0f)),
      Matrix4x4::TRS(Vector3(0.0f, 1.0f, 0.0f), Quaternion::identity(), Vector3(-1.0f, 1.0f, 1.0f)),
      Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 100.0f),
      Matrix4x4::Ortho(-4.0f, 4.0f, -3.0f, 3.0f, 0.1f, 50.0f),
      FromRows({{2, 1, 0, 3}, {0, 1, 4, 1}, {1, 0, 1, 2}, {1, 2, 0, 2}}),
  };
  const Vector3 p(0.7f, -1.3f, 2.2f);
  for (const Matrix4x4& m : cases) {
    SCOPED_TRACE(testing::Message() << "row 0 " << m.GetRow(0));
    const Matrix4x4 inv = m.inverse();
    EXPECT_TRUE(NearMatrix(m * inv, Matrix4x4::identity(), 1e-4f));
    EXPECT_TRUE(NearMatrix(inv * m, Matrix4x4::identity(), 1e-4f));
    EXPECT_TRUE(Near(inv.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-4f));
  }
  // Singular: all zeros.
  EXPECT_TRUE(NearMatrix(Matrix4x4::Scale(Vector3(1.0f, 0.0f, 1.0f)).inverse(), Matrix4x4(), 0.0f));
  EXPECT_TRUE(NearMatrix(FromRows({{2, 1, 0, 3}, {0, 1, 4, 1}, {1, 0, 1, 2}, {1, 2, 0, 1}}).inverse(), Matrix4x4(), 0.0f));
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumOntoTheUnitCube) {
  // 90 degrees tall, twice as wide: at distance d the frustum spans +-2d by +-d.
  const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 11.0f);
  struct Case {
    Vector3 view, ndc;
  };
  const Case cases[] = {{{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -1.0f}},   {{0.0f, 0.0f, 11.0f}, {0.0f, 0.0f, 1.0f}},
                        {{2.0f, 1.0f, 1.0f}, {1.0f, 1.0f, -1.0f}},   {{-22.0f, -11.0f, 11.0f}, {-1.0f, -1.0f, 1.0f}},
                        {{1.0f, -0.5f, 1.0f}, {0.5f, -0.5f, -1.0f}}, {{0.0f, 0.0f, 1.8333333f}, {0.0f, 0.0f, 0.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.view);
    EXPECT_TRUE(Near(p.MultiplyPoint(c.view), c.ndc));
    EXPECT_FLOAT_EQ((p * Vector4(c.view.x, c.view.y, c.view.z, 1.0f)).w, c.view.z);
  }
  // Depth grows with distance; behind the camera w turns negative.
  EXPECT_LT(p.MultiplyPoint(Vector3(0.0f, 0.0f, 3.0f)).z, p.MultiplyPoint(Vector3(0.0f, 0.0f, 4.0f)).z);
  EXPECT_LT((p * Vector4(0.0f, 0.0f, -2.0f, 1.0f)).w, 0.0f);
  // Without the divide the bottom row is ignored.
  EXPECT_TRUE(Near(p.MultiplyPoint3x4(Vector3(2.0f, 1.0f, 1.0f)), Vector3(1.0f, 1.0f, -1.0f)));
  EXPECT_TRUE(Near(p.MultiplyPoint3x4(Vector3(2.0f, 1.0f, 11.0f)), Vector3(1.0f, 1.0f, 11.0f)));
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoTheUnitCube) {
  const Matrix4x4 o = Matrix4x4::Ortho(-2.0f, 2.0f, -1.0f, 1.0f, 0.5f, 10.0f);
  struct Case {
    Vector3 view, ndc;
  };
  const Case cases[] = {{{-2.0f, -1.0f, 0.5f}, {-1.0f, -1.0f, -1.0f}},
                        {{2.0f, 1.0f, 10.0f}, {1.0f, 1.0f, 1.0f}},
                        {{0.0f, 0.0f, 5.25f}, {0.0f, 0.0f, 0.0f}},
                        {{1.0f, -0.5f, 0.5f}, {0.5f, -0.5f, -1.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.view);
    EXPECT_TRUE(Near(o.MultiplyPoint(c.view), c.ndc));
    EXPECT_EQ((o * Vector4(c.view.x, c.view.y, c.view.z, 1.0f)).w, 1.0f);
  }
  // An off-centre box.
  EXPECT_TRUE(Near(Matrix4x4::Ortho(0.0f, 640.0f, 0.0f, 480.0f, -1.0f, 1.0f).MultiplyPoint(Vector3(160.0f, 360.0f, 0.0f)),
                   Vector3(-0.5f, 0.5f, 0.0f)));
}

}  // namespace
