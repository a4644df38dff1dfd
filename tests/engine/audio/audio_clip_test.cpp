/*
 * Creates audio clips and copies samples in and out of them, checking sizes, wrap-around and
 * refused arguments. Sample data is interleaved floats, while lengths and offsets count frames of
 * one sample per channel. Each refusal is expected to log exactly one error.
 */
#include "engine/audio/audio_clip.h"

#include "tests/support/headless_test.h"

#include <vector>

namespace {

class AudioClipTest : public HeadlessTest {};

TEST_F(AudioClipTest, CreateDescribesTheClipAndRefusesBadSizes) {
  auto clip = AudioClip::Create("beep", 22050, 2, 44100);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_EQ(clip->samples(), 22050);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 44100);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  // 22050 frames of 2 channels are 44100 floats; the length divides frames by frequency, 22050 /
  // 44100 = 0.5 s.
  EXPECT_EQ(clip->data().size(), 44100u);

  const struct {
    int samples, channels, frequency;
  } bad[] = {{0, 1, 44100}, {-5, 1, 44100}, {10, 0, 44100}, {10, 1, 0}, {10, 1, -1}, {1 << 30, 8, 44100}};
  for (const auto& b : bad) {
    Debug::ClearEntries();
    EXPECT_EQ(AudioClip::Create("bad", b.samples, b.channels, b.frequency), nullptr);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
  }
}

// A stereo clip of 4 frames: offsets are frames, counts are floats, both directions wrap.
TEST_F(AudioClipTest, GetAndSetDataWrapAroundTheEnd) {
  auto clip = AudioClip::Create("ring", 4, 2, 8000);
  const std::vector<float> in = {1, 2, 3, 4, 5, 6};
  ASSERT_TRUE(clip->SetData(in.data(), 6, 3));  // frames 3, 0, 1
  EXPECT_EQ(clip->data(), (std::vector<float>{3, 4, 5, 6, 0, 0, 1, 2}));

  std::vector<float> out(10, -1.0f);
  ASSERT_TRUE(clip->GetData(out.data(), 10, 2));  // frames 2, 3, 0, 1, 2
  EXPECT_EQ(out, (std::vector<float>{0, 0, 1, 2, 3, 4, 5, 6, 0, 0}));

  ASSERT_TRUE(clip->GetData(out.data(), 2, 9));  // an offset past the end wraps too: frame 1
  EXPECT_EQ(out[0], 5.0f);
  EXPECT_EQ(out[1], 6.0f);
}

TEST_F(AudioClipTest, BadDataArgumentsAreErrors) {
  auto clip = AudioClip::Create("c", 4, 1, 8000);
  float buf[4] = {};
  EXPECT_FALSE(clip->GetData(buf, -1, 0));
  EXPECT_FALSE(clip->GetData(buf, 2, -1));
  EXPECT_FALSE(clip->SetData(nullptr, 2, 0));
  // Null is accepted when nothing is to be copied, so three errors are counted below, not four.
  EXPECT_TRUE(clip->GetData(nullptr, 0, 0));
  EXPECT_EQ(Debug::Count(LogLevel::Error), 3u);
}

}  // namespace
