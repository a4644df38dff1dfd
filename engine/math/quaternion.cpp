/*
 * Converts rotations between quaternions, axis-angle pairs, Euler angles and direction vectors,
 * and blends one into another. The public functions take and return degrees and switch to radians
 * only around the trigonometry. Blends and basis conversions end in normalized(), which restores
 * unit length and turns a nearly zero quaternion into the identity. LookRotation builds an
 * orthonormal basis for FromBasis, or hands over to FromToRotation when `up` gives no sideways
 * direction. Slerp and RotateTowards only choose a t; SlerpUnclamped does the blend and picks the
 * shorter arc.
 */
#include "engine/math/quaternion.h"

#include <cmath>

namespace {

// q and -q are the same rotation, so the blends can flip a sign to change the arc they take
// without changing where it ends.
Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Degrees wrapped into [0, 360), with no -0.
float Wrap360(double degrees) {
  // fmod keeps the sign of its dividend: -90 stays -90 here, and the next step makes it 270.
  double r = std::fmod(degrees, 360.0);
  if (r < 0.0) r += 360.0;
  float f = static_cast<float>(r);
  // A tiny negative such as -1e-9 becomes just under 360 in double and rounds up to 360.0f,
  // outside the range, so it goes back to 0. Comparing with 0.0f also matches -0.0f.
  if (f >= 360.0f || f == 0.0f) f = 0.0f;
  return f;
}

// From an orthonormal basis: the columns of the rotation matrix. Picks the largest diagonal
// term so the square root never sees a small, cancelled value.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  const float m00 = right.x, m01 = up.x, m02 = forward.x;
  const float m10 = right.y, m11 = up.y, m12 = forward.y;
  const float m20 = right.z, m21 = up.z, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.0f) {
    // For a rotation matrix the trace is 4w^2 - 1, so s is 4w, and each difference of mirrored
    // terms is 4w times one of x, y, z. The identity has trace 3, which gives s = 4 and w = 1.
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    // Here s is 4x. A half turn about right has the diagonal (1, -1, -1): the trace is -1, s is 4,
    // and the result is x = 1, w = 0.
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

}  // namespace

Quaternion Quaternion::Inverse(Quaternion q) {
  // Dividing the conjugate by the squared length inverts a quaternion that is not unit length too:
  // (0, 0, 0, 2) gives n = 4 and w = 0.5.
  const float n = Dot(q, q);
  return n > 0.0f ? Quaternion(-q.x / n, -q.y / n, -q.z / n, q.w / n) : identity();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The relative rotation's half angle, from its vector and scalar parts.
  const Quaternion r = Inverse(a) * b;
  const float s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  // The absolute value treats r and -r alike and keeps the result within 0..180: a half angle with
  // w = -0.5 reads as 120, not 240. The length of r cancels inside atan2.
  return 2.0f * std::atan2(s, Mathf::Abs(r.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  const Vector3 a = axis.normalized();
  if (a == Vector3::zero()) return identity();
  // A quaternion stores half the turn: 90 degrees about up gives about (0, 0.707, 0, 0.707).
  const float half = angle * 0.5f * Mathf::Deg2Rad;
  const float s = std::sin(half);
  return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Quaternion q = normalized();
  const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  // With almost no vector part the axis is undefined and the division below would only magnify
  // noise. w = -1, a full turn, also ends here and reads as 0.
  if (s < 1e-7f) {
    angle = 0.0f;
    axis = Vector3::right();
    return;
  }
  // w keeps its sign, so angles above 180 survive: w = -0.5 gives 240 about the stored axis.
  angle = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
  axis = Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  // qy * qx * qz multiplied out.
  const float hx = x * 0.5f * Mathf::Deg2Rad, hy = y * 0.5f * Mathf::Deg2Rad, hz = z * 0.5f * Mathf::Deg2Rad;
  const float sx = std::sin(hx), cx = std::cos(hx);
  const float sy = std::sin(hy), cy = std::cos(hy);
  const float sz = std::sin(hz), cz = std::cos(hz);
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
  // In double: near x = +-90 the answer hangs on small differences of matrix terms.
  const double qx = x, qy = y, qz = z, qw = w;
  const double n = qx * qx + qy * qy + qz * qz + qw * qw;
  if (n == 0.0) return Vector3::zero();
  // Using 2 / n in place of 2 makes the terms those of a pure rotation even when the quaternion is
  // not unit length.
  const double s = 2.0 / n;
  // Terms of the rotation matrix R = Ry * Rx * Rz that the angles can be read from.
  const double r00 = 1.0 - s * (qy * qy + qz * qz);
  const double r02 = s * (qx * qz + qw * qy);
  const double r10 = s * (qx * qy + qw * qz);
  const double r11 = 1.0 - s * (qx * qx + qz * qz);
  const double r12 = s * (qy * qz - qw * qx);
  const double r20 = s * (qx * qz - qw * qy);
  const double r22 = 1.0 - s * (qx * qx + qy * qy);

  // r10 is cos x * sin z and r11 is cos x * cos z, so this root is |cos x|. It keeps x within
  // -90..90, and atan2 has no domain that rounding could leave, as asin has.
  const double cosX = std::sqrt(r10 * r10 + r11 * r11);
  const double ex = std::atan2(-r12, cosX);
  double ey, ez;
  // Both terms of each pair carry the factor cos x, which cancels in atan2. Near zero only
  // rounding noise would be left to divide.
  if (cosX > 1e-6) {
    ey = std::atan2(r02, r22);
    ez = std::atan2(r10, r11);
  } else {
    // With z taken as 0, the first column of R is (cos y, 0, -sin y), whatever x is.
    ey = std::atan2(-r20, r00);
    ez = 0.0;
  }
  constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
  return {Wrap360(ex * kToDegrees), Wrap360(ey * kToDegrees), Wrap360(ez * kToDegrees)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  // Zero when `up` is zero or parallel to f, since neither leaves a sideways direction.
  const Vector3 r = Vector3::Cross(up, f).normalized();
  if (r == Vector3::zero()) return FromToRotation(Vector3::forward(), f);
  // f and r are perpendicular unit vectors, so their cross product is already unit length. It
  // replaces `up`, which may lean towards f.
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return identity();
  const float d = Vector3::Dot(a, b);
  const Vector3 c = Vector3::Cross(a, b);
  // For opposite directions the formula at the end would give nearly (0, 0, 0, 0), which
  // normalizes to the identity instead of a half turn.
  if (c.sqrMagnitude() < 1e-12f && d < 0.0f) {
    // The helper axis must not be close to parallel with a, or the cross product would vanish.
    const Vector3 other = Mathf::Abs(a.x) < 0.9f ? Vector3::right() : Vector3::up();
    const Vector3 axis = Vector3::Cross(a, other).normalized();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  // Half way between identity and the full turn: (sin t * axis, 1 + cos t), normalized.
  return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  if (d < 0.0f) {
    // A negative dot means b lies on the far side of the sphere; its negation is the same rotation
    // by the shorter way.
    b = Negated(b);
    d = -d;
  }
  float wa, wb;
  // The cutoff is a theta of about 1.8 degrees. It also catches a dot that rounding pushed above
  // 1, for which acos would return NaN.
  if (d > 0.9995f) {
    // Too close for sin(theta) to divide by; the straight blend is as good.
    wa = 1.0f - t;
    wb = t;
  } else {
    const float theta = std::acos(d);
    const float sinTheta = std::sin(theta);
    // The weights are 1 and 0 at t = 0. With theta at 60 degrees and t = 0.5, both are sin 30 /
    // sin 60, about 0.577.
    wa = std::sin((1.0f - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  return Quaternion(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w).normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  if (Dot(a, b) < 0.0f) b = Negated(b);
  const float u = 1.0f - t;
  return Quaternion(u * a.x + t * b.x, u * a.y + t * b.y, u * a.z + t * b.z, u * a.w + t * b.w).normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Keeps the division below away from zero.
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit gives a negative t, which
  // turns away from `to`.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::normalized() const {
  const float n = std::sqrt(Dot(*this, *this));
  if (n < 1e-5f) return identity();
  return {x / n, y / n, z / n, w / n};
}
