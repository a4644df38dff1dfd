/*
 * Checks colour arithmetic, interpolation and the conversion between float channels and bytes,
 * where 1.0 matches 255.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

namespace {

TEST(Color, AlphaDefaultsToOpaque) {
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
  EXPECT_EQ(Color().a, 1.0f);
  EXPECT_EQ(Color::clear().a, 0.0f);
  EXPECT_EQ(Color::grey(), Color::gray());
  EXPECT_EQ(Color32().a, 255);
}

TEST(Color, ArithmeticIsPerChannel) {
  const Color p(0.5f, 0.25f, 1.0f, 0.5f);
  const Color q(0.5f, 0.5f, 0.0f, 1.0f);
  EXPECT_EQ(p * q, Color(0.25f, 0.125f, 0.0f, 0.5f));
  EXPECT_EQ(p * 2.0f, Color(1.0f, 0.5f, 2.0f, 1.0f));
  EXPECT_EQ(2.0f * p, p * 2.0f);
  // Sums and differences are not clamped: alpha reaches 1.5 here and -0.5 below.
  EXPECT_EQ(p + q, Color(1.0f, 0.75f, 1.0f, 1.5f));
  EXPECT_EQ(p - q, Color(0.0f, -0.25f, 1.0f, -0.5f));
  EXPECT_NE(p, q);
}

TEST(Color, LerpClampsT) {
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1.0f));
  // Alpha is interpolated like the other channels, from 0 to 1.
  EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), 0.5f), Color(0.5f, 0.0f, 0.0f, 0.5f));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), -1.0f), Color::black());
}

TEST(Color, BytesConvertBothWays) {
  EXPECT_EQ(Color(Color32(255, 0, 51, 0)), Color(1.0f, 0.0f, 0.2f, 0.0f));
  // Out-of-range channels clamp; 127.5 rounds to even.
  EXPECT_EQ(Color32(Color(1.5f, -0.2f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));
  // Scaling by 255 gives about 254.97, 0.26, 0.48 and 0.54, so only the last small value rounds up
  // to 1.
  EXPECT_EQ(Color32(Color(0.9999f, 0.001f, 0.0019f, 0.0021f)), Color32(255, 0, 0, 1));
  // Every byte value must survive the round trip; the channels differ so that a swapped pair would
  // show.
  for (int v = 0; v < 256; ++v) {
    const auto b = static_cast<std::uint8_t>(v);
    const Color32 c(b, static_cast<std::uint8_t>(255 - v), b, static_cast<std::uint8_t>(v / 2));
    ASSERT_EQ(Color32(Color(c)), c) << v;
  }
}

}  // namespace
