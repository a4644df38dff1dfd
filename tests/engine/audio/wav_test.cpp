/*
 * Checks WAV decoding and encoding both in memory and through files. WavBuilder produces the input
 * bytes for the decoder tests, so a mistake shared by the engine's reader and writer cannot hide
 * there; the later tests send the writer's output back through the reader. A refused input gives a
 * null clip, and the malformed cases also require exactly one logged error. Sample data is
 * interleaved, while samples() counts frames per channel.
 */
#include "engine/audio/wav.h"

#include "tests/engine/audio/wav_builder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/headless_test.h"

#include <vector>

namespace {

class WavTest : public HeadlessTest {};

// Values every format stores exactly (multiples of 1/128 inside the 8-bit range).
const std::vector<double> kValues = {0.0, 0.5, -0.5, -1.0, 0.25, 127.0 / 128.0, -0.75, 1.0 / 128.0};

// One header layout to build. Mono and stereo cases share the same eight values, so they decode to
// 8 and 4 frames.
struct FormatCase {
  const char* label;
  std::uint16_t format;
  std::uint16_t bits;
  std::uint16_t channels;
  std::uint32_t rate;
  bool extensible;
};

TEST_F(WavTest, ReadsEverySupportedSampleFormat) {
  const FormatCase cases[] = {
      {"pcm8 mono", 1, 8, 1, 8000, false},          {"pcm16 stereo", 1, 16, 2, 44100, false},
      {"pcm24 mono", 1, 24, 1, 96000, false},       {"pcm32 stereo", 1, 32, 2, 22050, false},
      {"float32 mono", 3, 32, 1, 48000, false},     {"pcm24 extensible", 1, 24, 2, 48000, true},
      {"float extensible", 3, 32, 1, 11025, true},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.label);
    WavBuilder b;
    b.format = c.format;
    b.bits = c.bits;
    b.channels = c.channels;
    b.rate = c.rate;
    b.extensible = c.extensible;
    // The fields must be set before this loop, because Add encodes by the builder's current format
    // and bits.
    for (double v : kValues) b.Add(v);
    auto clip = DecodeWav(b.Bytes(), "tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), static_cast<int>(c.rate));
    EXPECT_EQ(clip->samples(), static_cast<int>(kValues.size()) / c.channels);
    for (std::size_t i = 0; i < kValues.size(); ++i) EXPECT_FLOAT_EQ(clip->data()[i], kValues[i]) << i;
  }
}

TEST_F(WavTest, SkipsUnknownChunksAndOddPadding) {
  WavBuilder b;
  for (double v : kValues) b.Add(v);
  // The bodies "abc" and "x" have odd lengths, so Chunk appends a zero byte that the stored size
  // leaves out. A reader that did not step over it would look for the next chunk id one byte too
  // early.
  const std::string bytes =
      WavBuilder::Riff(WavBuilder::Chunk("LIST", "abc") + WavBuilder::Chunk("fmt ", b.Fmt()) +
                       WavBuilder::Chunk("junk", "x") + WavBuilder::Chunk("data", b.samples));
  auto clip = DecodeWav(bytes, "padded");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), static_cast<int>(kValues.size()));
  EXPECT_FLOAT_EQ(clip->data()[1], 0.5f);
}

TEST_F(WavTest, MalformedFilesAreErrorsAndNoClip) {
  WavBuilder good;
  good.channels = 2;
  for (double v : kValues) good.Add(v);
  // Applies one change to a copy of the valid stereo file and rebuilds the bytes. Sizes and header
  // fields are derived again, so the rest of the file stays consistent with the change.
  auto with = [&](auto change) {
    WavBuilder b = good;
    change(b);
    return b.Bytes();
  };
  const std::string fmt = good.Fmt();
  const std::string data = WavBuilder::Chunk("data", good.samples);
  std::string riffTooLong = good.Bytes();
  // Byte 4 is the low byte of the RIFF size. The file has 60 bytes and a size of 52; 54 claims two
  // bytes more than there are.
  riffTooLong[4] = static_cast<char>(riffTooLong[4] + 2);
  std::string chunkTooLong = good.Bytes();
  // Offset 40 follows the 12-byte RIFF header, the 24-byte format chunk and the four letters of
  // "data". The size goes from 16 to 127.
  chunkTooLong[40] = static_cast<char>(0x7F);  // the data chunk's size

  // Most cases keep the outer sizes right so that the decoder reaches the intended fault. Three
  // channels get two extra bytes, making 18, or three whole frames of 6; the same 18 bytes in
  // stereo are four and a half frames of 4. The wrong block size replaces the 4 in format byte 12
  // with 3.
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not riff", "RIFX" + good.Bytes().substr(4)},
      {"not wave", good.Bytes().substr(0, 8) + "AVI " + good.Bytes().substr(12)},
      {"riff size past the end", riffTooLong},
      {"chunk past the end", chunkTooLong},
      {"cut in a chunk header", WavBuilder::Riff(WavBuilder::Chunk("fmt ", fmt) + "dat")},
      {"no format", WavBuilder::Riff(data)},
      {"no data", WavBuilder::Riff(WavBuilder::Chunk("fmt ", fmt))},
      {"data before format", WavBuilder::Riff(data + WavBuilder::Chunk("fmt ", fmt))},
      {"two formats", WavBuilder::Riff(WavBuilder::Chunk("fmt ", fmt) + WavBuilder::Chunk("fmt ", fmt) + data)},
      {"short format", WavBuilder::Riff(WavBuilder::Chunk("fmt ", fmt.substr(0, 14)) + data)},
      {"short extensible", WavBuilder::Riff(WavBuilder::Chunk("fmt ", "\xFE\xFF" + fmt.substr(2)) + data)},
      {"compressed", with([](WavBuilder& b) { b.format = 2; })},
      {"12-bit", with([](WavBuilder& b) { b.bits = 12; })},
      {"64-bit float", with([](WavBuilder& b) { b.format = 3; b.bits = 64; })},
      {"three channels", with([](WavBuilder& b) { b.channels = 3; b.samples += std::string(2, '\0'); })},
      {"no channels", with([](WavBuilder& b) { b.channels = 0; })},
      {"rate zero", with([](WavBuilder& b) { b.rate = 0; })},
      {"no samples", with([](WavBuilder& b) { b.samples.clear(); })},
      {"partial frame", with([](WavBuilder& b) { b.samples += "\x01\x02"; })},
      {"block size wrong", WavBuilder::Riff(WavBuilder::Chunk("fmt ", fmt.substr(0, 12) + "\x03" + fmt.substr(13)) + data)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Without this the count would add up over the cases. Exactly one error also means a bad file
    // does not set off a string of follow-up messages.
    Debug::ClearEntries();
    EXPECT_EQ(DecodeWav(c.bytes, "bad"), nullptr);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
  }
}

// Every prefix of a valid file is read without touching memory past it (the sanitizer build checks that).
TEST_F(WavTest, EveryTruncationIsRefused) {
  WavBuilder b;
  b.bits = 24;
  b.channels = 2;
  for (double v : kValues) b.Add(v);
  const std::string bytes = b.Bytes();
  // Runs from the empty string to one byte short of the full file. The RIFF size still describes
  // the full length, so even a cut inside the last sample is refused.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    const std::string cut = bytes.substr(0, n);
    EXPECT_EQ(DecodeWav(cut, "cut"), nullptr) << n;
  }
}

TEST_F(WavTest, Writes16BitPcmThatReadsBack) {
  const std::vector<float> samples = {0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -3.0f, 0.123f, -0.456f};
  const std::string bytes = EncodeWav16(samples.data(), samples.size(), 2, 48000);
  // 44 bytes of headers plus 8 values of 2 bytes make 60.
  ASSERT_EQ(bytes.size(), 44u + samples.size() * 2);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  auto clip = DecodeWav(bytes, "out");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 48000);
  EXPECT_EQ(clip->samples(), 4);
  const std::vector<float> expected = {0.0f, 1.0f, -1.0f, 0.5f, 1.0f, -1.0f, 0.123f, -0.456f};  // clamped
  // The tolerance is about one 16-bit step. It is needed even for 1.0, since the largest signed
  // 16-bit value is 32767 and the reader scales by 32768.
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(clip->data()[i], expected[i], 1.0 / 32767) << i;
}

TEST_F(WavTest, FilesRoundTripAndMissingFilesAreErrors) {
  TempDir dir;
  const std::vector<float> samples = {0.25f, -0.25f, 0.75f};
  const auto path = dir.path() / "take.wav";
  ASSERT_TRUE(WriteWavFile16(path, samples.data(), samples.size(), 1, 16000));
  auto clip = ReadWavFile(path);
  ASSERT_NE(clip, nullptr);
  // The clip takes the file name without its extension.
  EXPECT_EQ(clip->name(), "take");
  EXPECT_EQ(clip->samples(), 3);
  EXPECT_NEAR(clip->data()[2], 0.75f, 1.0 / 32767);

  EXPECT_EQ(ReadWavFile(dir.path() / "missing.wav"), nullptr);
  EXPECT_TRUE(Logged(LogLevel::Error, "WAV '" + (dir.path() / "missing.wav").string() + "': cannot open the file"));
  // The writer does not create missing folders; it reports failure.
  EXPECT_FALSE(WriteWavFile16(dir.path() / "no" / "such" / "dir.wav", samples.data(), samples.size(), 1, 16000));
  // Three floats cannot fill stereo frames: 3 / 2 leaves half a frame over.
  EXPECT_FALSE(WriteWavFile16(path, samples.data(), samples.size(), 2, 16000));  // not whole frames
}

}  // namespace
