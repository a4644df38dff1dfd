/*
 * Defines a float colour for arithmetic and a byte colour for compact storage, with explicit
 * conversions between them. Float results may leave 0..1 and stay that way through further
 * arithmetic, until the conversion to bytes clamps them. Going from bytes to floats is constexpr,
 * while the other direction needs run-time rounding.
 */
#pragma once

#include "engine/math/mathf.h"

#include <cstdint>

// Declared early because Color's converting constructor names it before its definition.
struct Color32;

// Linear RGBA, nominally 0..1 per channel; nothing clamps except the conversion to bytes.
struct Color {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  // Each byte over 255.
  constexpr explicit Color(const Color32& c);

  // Alpha is treated like the other channels, so adding two opaque colours gives an alpha of 2.
  friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
  friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
  friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
  friend constexpr Color operator*(Color p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
  friend constexpr Color operator*(float s, Color p) { return p * s; }
  // Exact comparison.
  friend constexpr bool operator==(Color p, Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }

  // t clamped to 0..1.
  static constexpr Color Lerp(Color p, Color q, float t) {
    t = Mathf::Clamp01(t);
    // Alpha is blended as well: clear to white at t = 0.25 gives 0.25 in all four channels.
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
  }

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return gray(); }
  // Alpha is 0 here, unlike a default Color, which is opaque black.
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
};

// RGBA in bytes, 0..255 per channel.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
      : r(r_), g(g_), b(b_), a(a_) {}
  // Each channel clamped to 0..1, times 255, rounded to nearest (halves to even).
  explicit Color32(const Color& c);

  friend constexpr bool operator==(Color32 p, Color32 q) = default;
};

// Defined down here because it reads the members of Color32, which must be complete by then.
constexpr Color::Color(const Color32& c)
    : r(static_cast<float>(c.r) / 255.0f),
      g(static_cast<float>(c.g) / 255.0f),
      b(static_cast<float>(c.b) / 255.0f),
      a(static_cast<float>(c.a) / 255.0f) {}
