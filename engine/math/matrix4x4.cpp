/*
 * Implements products, inversion and the builders for transforms and projections, going through
 * the (row, col) accessor nearly everywhere so that the column-major layout stays hidden. TRS
 * starts from Rotate and edits its columns, and MultiplyPoint goes through the full vector
 * product. The builders fill in a zeroed matrix, so an entry that is not assigned stays 0, and the
 * bottom-right 1 must be set explicitly where it is wanted.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      // Row of a times column of b; writing into a separate r keeps the operands intact while they
      // are still being read.
      r(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
    }
  }
  return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
          a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

Vector4 Matrix4x4::GetColumn(int i) const {
  assert(i >= 0 && i < 4);
  return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]};
}

void Matrix4x4::SetColumn(int i, Vector4 v) {
  assert(i >= 0 && i < 4);
  m[i * 4] = v.x;
  m[i * 4 + 1] = v.y;
  m[i * 4 + 2] = v.z;
  m[i * 4 + 3] = v.w;
}

Vector4 Matrix4x4::GetRow(int i) const {
  assert(i >= 0 && i < 4);
  // Neighbours in a row lie four floats apart, because storage runs down the columns.
  return {m[i], m[4 + i], m[8 + i], m[12 + i]};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
  // The divide is what gives perspective its foreshortening. A point whose w comes out as 0 has no
  // finite result.
  return Vector3(r.x, r.y, r.z) / r.w;
}

// Skips the bottom row and the divide, so it agrees with MultiplyPoint for affine matrices but not
// for a perspective projection.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
          a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
          a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Equivalent to a product with w = 0, which drops the translation column; the result keeps any
// scale and is not normalised.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
  const Matrix4x4& a = *this;
  // 2x2 determinants of the top two rows (s) and the bottom two rows (c), by column pair.
  const float s0 = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
  const float s1 = a(0, 0) * a(1, 2) - a(0, 2) * a(1, 0);
  const float s2 = a(0, 0) * a(1, 3) - a(0, 3) * a(1, 0);
  const float s3 = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
  const float s4 = a(0, 1) * a(1, 3) - a(0, 3) * a(1, 1);
  const float s5 = a(0, 2) * a(1, 3) - a(0, 3) * a(1, 2);
  const float c0 = a(2, 0) * a(3, 1) - a(2, 1) * a(3, 0);
  const float c1 = a(2, 0) * a(3, 2) - a(2, 2) * a(3, 0);
  const float c2 = a(2, 0) * a(3, 3) - a(2, 3) * a(3, 0);
  const float c3 = a(2, 1) * a(3, 2) - a(2, 2) * a(3, 1);
  const float c4 = a(2, 1) * a(3, 3) - a(2, 3) * a(3, 1);
  const float c5 = a(2, 2) * a(3, 3) - a(2, 3) * a(3, 2);

  // Laplace expansion over row pairs: each top determinant is multiplied by the bottom one from
  // the two remaining columns, with alternating signs by column pair.
  const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  // The test is exact, so a nearly singular matrix still gets inverted, with very large entries.
  // Callers can recognise the singular case by the zero matrix.
  if (det == 0.0f) return {};
  const float k = 1.0f / det;

  Matrix4x4 b;
  // From here on b is the transposed cofactor matrix times 1/det. The first two columns use the
  // bottom determinants c and the last two use the top ones s, so the twelve products above serve
  // all sixteen entries.
  b(0, 0) = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * k;
  b(0, 1) = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * k;
  b(0, 2) = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * k;
  b(0, 3) = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * k;
  b(1, 0) = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * k;
  b(1, 1) = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * k;
  b(1, 2) = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * k;
  b(1, 3) = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * k;
  b(2, 0) = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * k;
  b(2, 1) = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * k;
  b(2, 2) = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * k;
  b(2, 3) = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * k;
  b(3, 0) = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * k;
  b(3, 1) = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * k;
  b(3, 2) = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * k;
  b(3, 3) = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * k;
  return b;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
  }
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
  Matrix4x4 r = Rotate(rotation);
  for (int row = 0; row < 3; ++row) {
    // Scaling the columns equals multiplying by Scale on the right, so the scale acts along the
    // local axes before the rotation, without a full matrix product.
    r(row, 0) *= scale.x;
    r(row, 1) *= scale.y;
    r(row, 2) *= scale.z;
  }
  r(0, 3) = translation.x;
  r(1, 3) = translation.y;
  r(2, 3) = translation.z;
  return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
  Matrix4x4 r = identity();
  r(0, 3) = t.x;
  r(1, 3) = t.y;
  r(2, 3) = t.z;
  return r;
}

// Expects a unit quaternion, since nothing here normalises it; another length would mix scaling
// and distortion into the result. A quarter turn about y has y = w = 0.7071, so yy and wy are 1,
// and +z is carried to +x.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Matrix4x4 r;
  r(0, 0) = 1.0f - (yy + zz);
  r(0, 1) = xy - wz;
  r(0, 2) = xz + wy;
  r(1, 0) = xy + wz;
  r(1, 1) = 1.0f - (xx + zz);
  r(1, 2) = yz - wx;
  r(2, 0) = xz - wy;
  r(2, 1) = yz + wx;
  r(2, 2) = 1.0f - (xx + yy);
  r(3, 3) = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
  Matrix4x4 r;
  r(0, 0) = s.x;
  r(1, 1) = s.y;
  r(2, 2) = s.z;
  r(3, 3) = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float near, float far) {
  // Cotangent of half the vertical angle: 90 degrees gives 1, so a point at height y = z lands on
  // the top edge.
  const float f = 1.0f / std::tan(fovY * 0.5f * Mathf::Deg2Rad);
  const float depth = far - near;
  Matrix4x4 r;
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  r(2, 2) = (far + near) / depth;
  // With near 1 and far 3 the z row is 2z - 3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
  r(2, 3) = -2.0f * far * near / depth;
  // Copies view z into w for the later divide; the bottom-right entry stays 0 so that nothing is
  // added to it.
  r(3, 2) = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float near, float far) {
  Matrix4x4 r;
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = 2.0f / (far - near);
  // Moves the box's centre to 0 after scaling: for 0..800, x = 200 gives 0.5 - 1 = -0.5. Opposite
  // bounds must differ, or the divisions have a zero denominator.
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(far + near) / (far - near);
  r(3, 3) = 1.0f;
  return r;
}
