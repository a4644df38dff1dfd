#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

#include <cassert>

// A 4x4 matrix acting on column vectors: p' = M * p, so A * B applies B first.
//
// Storage is column-major: element (row, col) is m[col * 4 + row]; m[0..3] is column 0 and
// m[12..14] holds the translation. A default-constructed matrix is all zeros.
//
// Projections keep the engine's left-handed view space: the camera looks down +z with +y up and
// +x right, so the view matrix is simply the inverse of the camera's localToWorld. Clip space
// has w = view z for perspective (w = 1 for ortho) and, after the divide, x, y and z all run
// -1..1: x left to right, y bottom to top, z near to far.
struct Matrix4x4 {
  float m[16] = {};

  constexpr float& operator()(int row, int col) {
    assert(row >= 0 && row < 4 && col >= 0 && col < 4);
    return m[col * 4 + row];
  }
  constexpr float operator()(int row, int col) const {
    assert(row >= 0 && row < 4 && col >= 0 && col < 4);
    return m[col * 4 + row];
  }

  static constexpr Matrix4x4 identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
  }

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend Vector4 operator*(const Matrix4x4& a, Vector4 v);

  Vector4 GetColumn(int i) const;
  void SetColumn(int i, Vector4 v);
  Vector4 GetRow(int i) const;

  // The full product with (p, 1), divided by the resulting w.
  Vector3 MultiplyPoint(Vector3 p) const;
  // Rotation, scale and translation only: the bottom row is taken as (0, 0, 0, 1).
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // The upper 3x3 only; no translation.
  Vector3 MultiplyVector(Vector3 v) const;

  // All zeros when the matrix is singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;

  // Scales, then rotates, then translates: Translate(t) * Rotate(q) * Scale(s).
  static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 t);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 s);
  // fovY in degrees; near and far are positive distances along +z, mapped to z = -1 and 1.
  static Matrix4x4 Perspective(float fovY, float aspect, float near, float far);
  // The box left..right, bottom..top, near..far onto -1..1 on each axis.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far);
};
