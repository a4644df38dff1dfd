#pragma once

#include "engine/random/random.h"

#include <cstdint>
#include <utility>
#include <vector>

class Extensions {
 public:
  // Fisher-Yates from the cryptographic byte source. A list of up to 255 draws one byte per step and
  // draws again while the byte is at or above n * floor(255 / n); a longer one draws four bytes
  // (little-endian) against n * floor((2^32 - 1) / n) in the same way. A failed draw stops the shuffle.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::size_t n = list.size();
    while (n > 1) {
      std::uint32_t k = 0;
      if (!Draw(static_cast<std::uint32_t>(n), k)) return;
      --n;
      std::swap(list[k], list[n]);
    }
  }

 private:
  static bool Draw(std::uint32_t n, std::uint32_t& k) {
    const bool small = n <= 255;
    const std::uint32_t top = small ? 255u : 0xFFFFFFFFu;
    const std::uint32_t limit = top - top % n;
    for (;;) {
      std::uint8_t bytes[4] = {};
      if (!Random::CryptoBytes(bytes, small ? 1 : 4)) return false;
      const std::uint32_t b = small ? bytes[0]
                                    : bytes[0] | (std::uint32_t{bytes[1]} << 8) | (std::uint32_t{bytes[2]} << 16) |
                                          (std::uint32_t{bytes[3]} << 24);
      if (b < limit) {
        k = b % n;
        return true;
      }
    }
  }
};
