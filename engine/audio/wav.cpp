/*
 * Converts between RIFF/WAVE bytes and float samples. DecodeWav walks the chunks, checks the
 * collected format as a whole, and only then creates a clip and fills it through Decode.
 * ReadWavFile loads a file and hands its bytes over, while WriteWavFile16 checks its arguments
 * before EncodeWav16 builds the complete file in memory. The small byte readers do no bounds
 * checks, so their callers establish the sizes first.
 */
#include "engine/audio/wav.h"

#include "engine/debug/log.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint32_t kMaxRate = 1'000'000;

// Going through unsigned char keeps a byte such as 0xFF at 255 where char is signed.
std::uint32_t U8(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
std::uint16_t U16(std::string_view b, std::size_t at) { return static_cast<std::uint16_t>(U8(b, at) | U8(b, at + 1) << 8); }
std::uint32_t U32(std::string_view b, std::size_t at) {
  return U8(b, at) | U8(b, at + 1) << 8 | U8(b, at + 2) << 16 | U8(b, at + 3) << 24;
}

// Expects a format and sample size that DecodeWav has already accepted; the default case therefore
// means 32-bit PCM.
float Decode(std::string_view b, std::size_t at, std::uint16_t format, int bits) {
  if (format == kFormatFloat) {
    const float f = std::bit_cast<float>(U32(b, at));
    // NaN and infinity become silence, since clamp would let NaN through.
    return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
  }
  switch (bits) {
    // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about 0.992.
    case 8: return (static_cast<float>(U8(b, at)) - 128.0f) / 128.0f;
    case 16: return static_cast<float>(static_cast<std::int16_t>(U16(b, at))) / 32768.0f;
    // Bytes FF FF FF form 0xFFFFFF00, and the shift back by 8 gives -1 instead of 16777215.
    case 24: {
      // Sign-extend through the top byte of a 32-bit word.
      const std::int32_t v = static_cast<std::int32_t>(U8(b, at) << 8 | U8(b, at + 1) << 16 | U8(b, at + 2) << 24) >> 8;
      return static_cast<float>(v) / 8388608.0f;
    }
    // A double holds every 32-bit integer exactly, so rounding happens only in the final cast.
    default: return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(U32(b, at))) / 2147483648.0);
  }
}

void Put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, std::string clipName) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
    Debug::LogError("WAV '" + clipName + "': " + why);
    return nullptr;
  };
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return fail("not a RIFF/WAVE file");
  }
  // The header's size leaves out its own first 8 bytes. The sum is 64-bit so that a size near 2^32
  // cannot wrap. Bytes after this end are ignored.
  const std::uint64_t riffEnd = std::uint64_t(U32(bytes, 4)) + 8;
  if (riffEnd > bytes.size()) return fail("truncated (the RIFF header claims more bytes than the file has)");
  const std::size_t end = static_cast<std::size_t>(riffEnd);

  bool haveFormat = false;
  std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
  std::uint32_t rate = 0;
  std::string_view data;
  bool haveData = false;
  for (std::size_t at = 12; at < end;) {
    // Compared by subtraction, which cannot underflow because at < end here.
    if (end - at < 8) return fail("truncated chunk header");
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = U32(bytes, at + 4);
    at += 8;
    if (size > end - at) return fail("chunk '" + std::string(id) + "' runs past the end of the file");
    const std::string_view body = bytes.substr(at, size);
    if (id == "fmt ") {
      if (haveFormat) return fail("more than one format chunk");
      // The fields read below reach up to byte 16 of the body.
      if (size < 16) return fail("format chunk too short");
      format = U16(body, 0);
      channels = U16(body, 2);
      rate = U32(body, 4);
      blockAlign = U16(body, 12);
      bits = U16(body, 14);
      if (format == kFormatExtensible) {
        if (size < 40) return fail("extensible format chunk too short");
        format = U16(body, 24);  // the first two bytes of the sub-format GUID carry the plain code
      }
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return fail("data chunk before the format chunk");
      if (haveData) return fail("more than one data chunk");
      // A view into the input, so no samples are copied before the format has been checked.
      data = body;
      haveData = true;
    }
    // A 5-byte chunk advances by 6. If the last chunk lacks its padding byte, at passes end by one
    // and the loop simply stops.
    at += size + (size & 1u);  // chunks are padded to an even size
  }
  if (!haveFormat) return fail("no format chunk");
  if (!haveData) return fail("no data chunk");
  if (format != kFormatPcm && format != kFormatFloat) return fail("unsupported sample format " + std::to_string(format));
  if (format == kFormatPcm && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    return fail("unsupported PCM sample size " + std::to_string(bits));
  }
  if (format == kFormatFloat && bits != 32) return fail("unsupported float sample size " + std::to_string(bits));
  if (channels != 1 && channels != 2) return fail("unsupported channel count " + std::to_string(channels));
  if (rate == 0 || rate > kMaxRate) return fail("bad sample rate " + std::to_string(rate));
  // 16-bit stereo needs 2 · 2 = 4. With the earlier checks this also makes blockAlign nonzero for
  // the division below.
  if (blockAlign != channels * (bits / 8)) return fail("block size does not match channels and sample size");
  if (data.empty()) return fail("no samples");
  if (data.size() % blockAlign != 0) return fail("data size is not a whole number of frames");
  const std::size_t frames = data.size() / blockAlign;
  // 2^29 frames of two channels are 2^30 samples, which still fit the int casts below.
  if (frames > static_cast<std::size_t>(1) << 29) return fail("too long");

  auto clip = AudioClip::Create(clipName, static_cast<int>(frames), channels, static_cast<int>(rate));
  if (!clip) return nullptr;
  std::vector<float> samples(frames * channels);
  const std::size_t width = bits / 8;
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = Decode(data, i * width, format, bits);
  clip->SetData(samples.data(), static_cast<int>(samples.size()), 0);
  return clip;
}

std::shared_ptr<AudioClip> ReadWavFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("WAV '" + path.string() + "': cannot open the file");
    return nullptr;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Debug::LogError("WAV '" + path.string() + "': cannot read the file");
    return nullptr;
  }
  return DecodeWav(bytes, path.stem().string());
}

// The result is a 44-byte header followed by two bytes per sample, low byte first. Arguments are
// not checked here; WriteWavFile16 does that for its own calls.
std::string EncodeWav16(const float* samples, std::size_t count, int channels, int frequency) {
  // The size fields hold 32 bits. The limit of 2^30 samples in WriteWavFile16 keeps this at 2^31
  // bytes or less.
  const std::uint32_t dataSize = static_cast<std::uint32_t>(count * 2);
  std::string out;
  out.reserve(44 + dataSize);
  out += "RIFF";
  // The 36 counts the header bytes after this field, up to the first sample.
  Put32(out, 36 + dataSize);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, kFormatPcm);
  Put16(out, static_cast<std::uint16_t>(channels));
  Put32(out, static_cast<std::uint32_t>(frequency));
  Put32(out, static_cast<std::uint32_t>(frequency * channels * 2));
  Put16(out, static_cast<std::uint16_t>(channels * 2));
  Put16(out, 16);
  out += "data";
  Put32(out, dataSize);
  for (std::size_t i = 0; i < count; ++i) {
    const float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
    // Scaling by 32767 keeps +1 within 16 bits, so -1 becomes -32767. Decode divides by 32768, so
    // full scale reads back as about 0.99997.
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0f))));
  }
  return out;
}

bool WriteWavFile16(const std::filesystem::path& path, const float* samples, std::size_t count, int channels,
                    int frequency) {
  // The channel range is tested before the modulo, which rules out dividing by zero. A null
  // pointer passes only with count 0; that writes a bare header, which DecodeWav refuses as having
  // no samples.
  if (channels < 1 || channels > 2 || frequency <= 0 || frequency > static_cast<int>(kMaxRate) ||
      count % static_cast<std::size_t>(channels) != 0 || count > (std::size_t(1) << 30) || (count > 0 && !samples)) {
    Debug::LogError("WAV '" + path.string() + "': bad samples, channels or frequency to write");
    return false;
  }
  const std::string bytes = EncodeWav16(samples, count, channels, frequency);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the test below catches late write errors as well as a failed
  // open.
  out.close();
  if (!out) {
    Debug::LogError("WAV '" + path.string() + "': cannot write the file");
    return false;
  }
  return true;
}
