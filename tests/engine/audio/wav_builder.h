#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Builds WAV bytes by hand, independently of the engine's writer, so the reader is tested against
// files it did not make. Each field can be overridden to make malformed files.
struct WavBuilder {
  std::uint16_t format = 1;  // 1 PCM, 3 float
  std::uint16_t channels = 1;
  std::uint32_t rate = 8000;
  std::uint16_t bits = 16;
  bool extensible = false;
  std::string samples;  // the encoded data chunk body

  static void Put16(std::string& s, std::uint32_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
  }
  static void Put32(std::string& s, std::uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
  }

  // Encodes one sample value the way the format stores it.
  WavBuilder& Add(double v) {
    if (format == 3) {
      float f = static_cast<float>(v);
      std::uint32_t u;
      std::memcpy(&u, &f, 4);
      Put32(samples, u);
      return *this;
    }
    switch (bits) {
      case 8: samples.push_back(static_cast<char>(static_cast<int>(std::lround(v * 128.0)) + 128)); break;
      case 16: Put16(samples, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 32768.0)))); break;
      case 24: {
        const auto u = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 8388608.0)));
        Put16(samples, u & 0xFFFF);
        samples.push_back(static_cast<char>((u >> 16) & 0xFF));
        break;
      }
      default: Put32(samples, static_cast<std::uint32_t>(static_cast<std::int64_t>(std::llround(v * 2147483648.0)))); break;
    }
    return *this;
  }

  std::string Fmt() const {
    std::string f;
    Put16(f, extensible ? 0xFFFE : format);
    Put16(f, channels);
    Put32(f, rate);
    Put32(f, rate * channels * (bits / 8));
    Put16(f, channels * (bits / 8));
    Put16(f, bits);
    if (extensible) {
      Put16(f, 22);
      Put16(f, bits);
      Put32(f, channels == 2 ? 3 : 4);
      Put16(f, format);
      f += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    return f;
  }

  static std::string Chunk(const std::string& id, const std::string& body) {
    std::string c = id;
    Put32(c, static_cast<std::uint32_t>(body.size()));
    c += body;
    if (body.size() % 2) c.push_back('\0');
    return c;
  }

  static std::string Riff(const std::string& chunks) {
    std::string r = "RIFF";
    Put32(r, static_cast<std::uint32_t>(4 + chunks.size()));
    return r + "WAVE" + chunks;
  }

  std::string Bytes() const { return Riff(Chunk("fmt ", Fmt()) + Chunk("data", samples)); }
};
