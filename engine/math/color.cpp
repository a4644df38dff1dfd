/*
 * Turns float channels into bytes, clamping before rounding: 0.5 becomes 127.5, then 128.
 */
#include "engine/math/color.h"

namespace {

std::uint8_t ToByte(float channel) {
  if (!(channel > 0.0f)) return 0;  // NaN too
  return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Min(channel, 1.0f) * 255.0f));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
