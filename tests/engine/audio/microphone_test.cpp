/*
 * Drives the microphone with simulated frames: a test picks a signal or WAV file, starts a
 * recording, steps frames, and compares the clip with values worked out from elapsed time. The
 * clip fills as frames are stepped, so Step has to run between Start and a check of recorded
 * samples. A plain step lasts 1/60 s, so 90 steps are 1.5 s. An empty device name selects the
 * default device.
 */
#include "engine/audio/microphone.h"

#include "engine/audio/wav.h"
#include "engine/time/time.h"
#include "tests/support/temp_dir.h"
#include "tests/support/headless_test.h"

#include <algorithm>
#include <vector>

namespace {

class MicrophoneTest : public HeadlessTest {
 protected:
  // Copies one clip length of samples starting at offset. With a non-zero offset the request runs
  // past the clip's end and GetData carries on from its start, which the looping test relies on.
  // samples() floats are enough because the recordings here are mono.
  static std::vector<float> Read(const AudioClip& clip, int offset) {
    std::vector<float> out(static_cast<std::size_t>(clip.samples()));
    clip.GetData(out.data(), clip.samples(), offset);
    return out;
  }
};

TEST_F(MicrophoneTest, OneHeadlessDeviceByDefault) {
  EXPECT_EQ(Microphone::devices(), std::vector<std::string>{"Headless Microphone"});
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_EQ(Microphone::GetPosition("Headless Microphone"), 0);
}

TEST_F(MicrophoneTest, BadStartsAreErrorsAndRecordNothing) {
  const struct {
    const char* label;
    const char* device;
    int lengthSec, frequency;
  } cases[] = {
      {"unknown device", "Studio", 1, 8000}, {"no length", "", 0, 8000}, {"too long", "", 3601, 8000},
      {"no frequency", "", 1, 0},            {"too fast", "", 1, 192001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Clearing the log per case makes the count below mean one error from this Start, not a sum
    // over earlier cases.
    Debug::ClearEntries();
    EXPECT_EQ(Microphone::Start(c.device, true, c.lengthSec, c.frequency), nullptr);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
    EXPECT_FALSE(Microphone::IsRecording(c.device));
  }
  Microphone::SetDevices({});
  EXPECT_EQ(Microphone::Start("", true, 1, 8000), nullptr);
  EXPECT_TRUE(Logged(LogLevel::Error, "Microphone.Start: there is no microphone"));
}

TEST_F(MicrophoneTest, PositionAdvancesByFramesTimesRateOnUnscaledTime) {
  const struct {
    int frequency;
    int frames;
    float dt;
    float timeScale;
    int expected;
  } cases[] = {
      {16000, 30, kDt, 1.0f, 8000},
      {44100, 60, kDt, 0.0f, 44100},  // a paused game still records
      {48000, 10, 0.1f, 1.0f, 48000},
      {8000, 7, 1.0f / 7.0f, 0.5f, 8000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frequency);
    Time::SetTimeScale(c.timeScale);
    // Two seconds of clip leave room for the second or less recorded below, so the position
    // neither wraps nor drops to 0 on a full clip. In the last case scaled time would give 4000
    // instead of 8000.
    auto clip = Microphone::Start("", false, 2, c.frequency);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 2 * c.frequency);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), c.frequency);
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    Step(c.frames, c.dt);
    EXPECT_TRUE(Microphone::IsRecording("Headless Microphone"));
    EXPECT_EQ(Microphone::GetPosition(""), c.expected);
    Microphone::End("");
  }
}

TEST_F(MicrophoneTest, LoopingRecordingWrapsAndReadsBackInOrder) {
  Microphone::UseSignal([](double t) { return static_cast<float>(t / 4.0); });
  auto clip = Microphone::Start("", true, 1, 8000);
  Step(90);  // 1.5 s into a 1 s clip
  ASSERT_TRUE(Microphone::IsRecording(""));
  // 90 frames at 8000 Hz make 12000 samples; less one clip length of 8000, the write position is
  // 4000.
  const int pos = Microphone::GetPosition("");
  EXPECT_EQ(pos, 4000);
  // From the write position on, the clip holds the last second in order: 0.5 s .. 1.5 s.
  const std::vector<float> heard = Read(*clip, pos);
  for (int k = 0; k < 8000; k += 97) EXPECT_FLOAT_EQ(heard[k], static_cast<float>((4000 + k) / 8000.0 / 4.0)) << k;
  EXPECT_FLOAT_EQ(heard.back(), static_cast<float>(11999 / 8000.0 / 4.0));
}

TEST_F(MicrophoneTest, RecordingWithoutLoopStopsWhenTheClipIsFull) {
  Microphone::UseSignal([](double) { return 0.25f; });
  auto clip = Microphone::Start("", false, 1, 8000);
  Step(59);
  EXPECT_TRUE(Microphone::IsRecording(""));
  // 59 frames reach about sample 7866 of 8000. Two more pass the end, so the last write has to be
  // cut to fit.
  Step(2);
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_EQ(Microphone::GetPosition(""), 0);
  EXPECT_EQ(Read(*clip, 0), std::vector<float>(8000, 0.25f));
}

TEST_F(MicrophoneTest, EndStopsWritingAndKeepsTheTake) {
  Microphone::UseSignal([](double) { return 0.5f; });
  auto clip = Microphone::Start("", true, 1, 8000);
  Step(6);
  Microphone::End("");
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_EQ(Microphone::GetPosition(""), 0);
  // Another second would overwrite the whole looping clip if recording were still on. The six
  // frames before End gave 0.1 s, or 800 samples, so sample 800 is the first silent one.
  Step(60);
  const std::vector<float> take = Read(*clip, 0);
  EXPECT_EQ(std::count(take.begin(), take.end(), 0.5f), 800);
  EXPECT_EQ(take[800], 0.0f);
}

// The heard signal keeps the run's clock: a recording started after a second hears the second second.
TEST_F(MicrophoneTest, SignalTimeRunsFromTheFirstFrameNotFromStart) {
  Microphone::UseSignal([](double t) { return static_cast<float>(t / 10.0); });
  Step(60);
  auto clip = Microphone::Start("", false, 1, 1000);
  Step(30);
  // At 1000 Hz sample 250 is heard 0.25 s after sample 0, at 1.25 s on the run's clock, hence
  // 0.125.
  EXPECT_NEAR(clip->data()[0], 0.1f, 1e-6);
  EXPECT_NEAR(clip->data()[250], 0.125f, 1e-6);
}

TEST_F(MicrophoneTest, WavFileIsHeardMixedToMonoResampledThenSilence) {
  TempDir dir;
  // 0.1 s of stereo at 1 kHz: left rises, right is constant.
  std::vector<float> samples;
  for (int i = 0; i < 100; ++i) {
    samples.push_back(static_cast<float>(i) / 128.0f);
    samples.push_back(0.25f);
  }
  const auto path = dir.path() / "meow.wav";
  ASSERT_TRUE(WriteWavFile16(path, samples.data(), samples.size(), 2, 1000));
  ASSERT_TRUE(Microphone::UseWavFile(path));
  auto clip = Microphone::Start("", false, 1, 4000);
  Step(12);  // 0.2 s
  const float tolerance = 2.0f / 32767;
  // The loop stops before sample 396, which is file frame 99, the last one, with no next frame to
  // interpolate towards. For k = 2 the left value is 0.5 / 128, and the mono mix is (0.0039 +
  // 0.25) / 2 = 0.127.
  for (int k = 0; k < 396; k += 13) {
    const float left = static_cast<float>(k) / 4.0f / 128.0f;  // four recorded samples per file sample
    EXPECT_NEAR(clip->data()[k], (left + 0.25f) / 2.0f, tolerance) << k;
  }
  for (int k = 400; k < 800; k += 17) EXPECT_EQ(clip->data()[k], 0.0f) << k;

  WriteBytes(dir.path() / "broken.wav", "RIFF");
  EXPECT_FALSE(Microphone::UseWavFile(dir.path() / "broken.wav"));
  EXPECT_TRUE(Logged(LogLevel::Error, "WAV 'broken': not a RIFF/WAVE file"));
  auto quiet = Microphone::Start("", false, 1, 4000);
  Step(3);
  EXPECT_EQ(quiet->data()[100], 0.0f);
}

}  // namespace
