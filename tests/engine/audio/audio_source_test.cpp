/*
 * Plays generated clips through AudioSource components and checks both the reported position and
 * the samples the mixer captures. A clip goes to a source, Play starts it, and each Step advances
 * playback and appends interleaved stereo floats at 48 kHz to the capture. Nothing is rendered
 * between steps, so a changed setting is heard in the next one. Clips are constants or ramps: a
 * constant shows the volume applied, and a ramp shows which clip sample was played when.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/time/time.h"
#include "tests/support/headless_test.h"

#include <functional>
#include <vector>

namespace {

// Fills the clip by calling sample with the index of each float, not of each frame. In a stereo
// clip even indices are therefore the left side and odd ones the right.
std::shared_ptr<AudioClip> MakeClip(int frames, int channels, int frequency, std::function<float(int)> sample) {
  auto clip = AudioClip::Create("clip", frames, channels, frequency);
  std::vector<float> data(static_cast<std::size_t>(frames) * channels);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = sample(static_cast<int>(i));
  clip->SetData(data.data(), static_cast<int>(data.size()), 0);
  return clip;
}

// A mono clip whose every sample is the same, so the output reads as the product of the volumes
// wherever playback stands.
std::shared_ptr<AudioClip> Constant(float value, float seconds = 1.0f, int frequency = 48000) {
  return MakeClip(static_cast<int>(seconds * frequency), 1, frequency, [value](int) { return value; });
}

// One source on one object, and the mixer's capture running; frames are 1/60 s (800 output frames).
class AudioSourceTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    go = GameObject::Create("Speaker");
    source = go->AddComponent<AudioSource>();
    mixer().StartCapture();
  }
  AudioSystem& mixer() { return world().System<AudioSystem>(); }
  // Refers to the mixer's own buffer, so its contents change with each Step and StartCapture.
  const std::vector<float>& out() { return mixer().captured(); }
  // The last rendered stereo frame.
  std::pair<float, float> Last() { return {out()[out().size() - 2], out().back()}; }

  GameObject* go = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaybackRunsOnUnscaledTimeTimesPitchEvenWhenInaudible) {
  const struct {
    const char* label;
    float pitch, volume, timeScale;
    bool mute;
  } cases[] = {
      {"plain", 1.0f, 1.0f, 1.0f, false},   {"time scale 0", 1.0f, 1.0f, 0.0f, false},
      {"pitch 1.5", 1.5f, 1.0f, 1.0f, false}, {"muted", 0.5f, 1.0f, 1.0f, true},
      {"volume 0", 2.0f, 0.0f, 1.0f, false}, {"pitch 19.03", 19.03f, 1.0f, 1.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Ten seconds are enough for the fastest case: 0.5 s at pitch 19.03 is 9.515 s of clip, so
    // every case is still playing when it is checked.
    source->SetClip(MakeClip(44100 * 10, 1, 44100, [](int) { return 0.1f; }));
    source->SetPitch(c.pitch);
    source->SetVolume(c.volume);
    source->SetMute(c.mute);
    Time::SetTimeScale(c.timeScale);
    source->Play();
    Step(30);
    EXPECT_TRUE(source->isPlaying());
    // The time scale has no part in this: the case at scale 0 must get as far as the plain one.
    const double expected = 30.0 * static_cast<double>(kDt) * c.pitch;
    EXPECT_NEAR(source->time(), expected, 1e-5);
    EXPECT_NEAR(source->timeSamples(), expected * 44100, 1.0);
    source->Stop();
    EXPECT_EQ(source->time(), 0.0f);
  }
}

TEST_F(AudioSourceTest, OneShotClipStopsAtItsEndAndLoopingClipWraps) {
  source->SetClip(Constant(0.5f, 0.25f));
  source->Play();
  Step(14);  // 0.2333 s
  EXPECT_TRUE(source->isPlaying());
  // 15 frames of 1/60 s. The clip ends in the step that reaches its length, and its time goes back
  // to 0.
  Step(1);   // 0.25 s: the end
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  Step(1);
  EXPECT_EQ(Last().first, 0.0f);

  source->SetLoop(true);
  source->Play();
  Step(20);  // 0.3333 s into a 0.25 s loop
  EXPECT_TRUE(source->isPlaying());
  // One full loop is taken off: 0.3333 - 0.25 = 0.0833 s.
  EXPECT_NEAR(source->time(), 20 * static_cast<double>(kDt) - 0.25, 1e-5);
  EXPECT_EQ(Last().first, 0.5f);
}

TEST_F(AudioSourceTest, MixAppliesSourceVolumeMuteAndListenerVolume) {
  const struct {
    const char* label;
    float volume, listener;
    bool mute, ignoreListener;
    float expected;
  } cases[] = {
      {"full", 1.0f, 1.0f, false, false, 0.5f},
      {"source half", 0.5f, 1.0f, false, false, 0.25f},
      {"listener half", 1.0f, 0.5f, false, false, 0.25f},
      {"both", 0.5f, 0.5f, false, false, 0.125f},
      {"ignores listener", 0.5f, 0.0f, false, true, 0.25f},
      {"muted", 1.0f, 1.0f, true, false, 0.0f},
      {"listener silent", 1.0f, 0.0f, false, false, 0.0f},
  };
  source->SetClip(Constant(0.5f));
  source->SetLoop(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    source->SetVolume(c.volume);
    source->SetMute(c.mute);
    source->SetIgnoreListenerVolume(c.ignoreListener);
    AudioListener::SetVolume(c.listener);
    // The source is still playing from the case before, so this restarts it. The clip is constant,
    // so the new start makes no difference to the sample read.
    source->Play();
    Step();
    // Sample and volumes are powers of two or 0, so the products are exact and can be compared
    // with EXPECT_EQ.
    EXPECT_EQ(Last().first, c.expected);
    EXPECT_EQ(Last().second, c.expected);
  }
}

TEST_F(AudioSourceTest, RendersOneSecondOfOutputPerSecondWhateverTheFrameRate) {
  Step(60);
  EXPECT_EQ(out().size(), 2u * 48000);
  // 48000 / 7 is about 6857.14 samples a frame. The fraction has to carry over from frame to
  // frame, or the total would miss 48000.
  Step(7, 1.0f / 7.0f);  // frames that are not whole numbers of output samples
  EXPECT_EQ(out().size(), 2u * 96000);
  // Starting a capture again throws away what was captured before.
  mixer().StartCapture();
  EXPECT_TRUE(out().empty());
}

// A 24 kHz ramp played at 48 kHz: every other output sample lies half-way between two clip samples.
TEST_F(AudioSourceTest, ResamplesByLinearInterpolationWithThePitch) {
  // Dividing by 32768, a power of two, keeps the ramp exact in float.
  source->SetClip(MakeClip(24000, 1, 24000, [](int i) { return static_cast<float>(i) / 32768.0f; }));
  source->Play();
  Step();
  ASSERT_EQ(out().size(), 1600u);
  for (int j = 0; j < 800; j += 37) {
    // Output sample j reads the clip at j / 2: for j = 37 that is 18.5, the mean of samples 18 and
    // 19.
    EXPECT_FLOAT_EQ(out()[2 * j], static_cast<float>(j) / 2.0f / 32768.0f) << j;
  }

  // At pitch 2 the ramp advances one clip sample per output sample, from where it was.
  source->SetPitch(2.0f);
  mixer().StartCapture();
  Step();
  // The first 800 output samples used up 400 clip samples, so this capture begins at 400. Pitch 2
  // cancels the halved rate, and j = 41 reads sample 441.
  for (int j = 0; j < 800; j += 41) EXPECT_FLOAT_EQ(out()[2 * j], (400.0f + j) / 32768.0f) << j;
}

TEST_F(AudioSourceTest, StereoClipKeepsItsSidesAndMonoFeedsBoth) {
  source->SetClip(MakeClip(48000, 2, 48000, [](int i) { return i % 2 ? -0.25f : 0.75f; }));
  source->Play();
  Step();
  EXPECT_EQ(Last(), std::make_pair(0.75f, -0.25f));
  source->SetClip(Constant(0.3f));
  source->Play();
  Step();
  EXPECT_EQ(Last(), std::make_pair(0.3f, 0.3f));
}

TEST_F(AudioSourceTest, OneShotsMixOnTopAndCountAsPlaying) {
  source->SetClip(Constant(0.25f, 1.0f));
  source->SetVolume(0.5f);
  source->Play();
  source->PlayOneShot(Constant(0.5f, 0.1f), 0.5f);
  Step();
  // A one-shot is scaled by its own volume and by the source's: 0.125 from the clip plus 0.125
  // from the one-shot.
  EXPECT_FLOAT_EQ(Last().first, 0.25f * 0.5f + 0.5f * 0.5f * 0.5f);

  source->Stop();
  // Stop ends the one-shot as well, which had run for just one frame of its 0.1 s.
  EXPECT_FALSE(source->isPlaying());
  source->PlayOneShot(Constant(0.5f, 0.1f));
  EXPECT_TRUE(source->isPlaying());
  // 0.1 s is 4800 output frames, or six steps; five steps render 4000 of them.
  Step(5);  // 0.083 s
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(Last().first, 0.25f);
  Step(1);  // 0.1 s: over
  EXPECT_FALSE(source->isPlaying());
  Step(1);
  EXPECT_EQ(Last().first, 0.0f);
  EXPECT_EQ(source->oneShotCount(), 2);  // the count stays once the one-shots are over
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndStopRewinds) {
  source->SetClip(Constant(0.5f, 2.0f));
  source->Play();
  source->PlayOneShot(Constant(0.5f, 1.0f));
  Step(6);
  const float at = source->time();
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // Time passes while the source is paused, but the position stays and the output is silent, for
  // the clip and the one-shot alike.
  Step(6);
  EXPECT_EQ(source->time(), at);
  EXPECT_EQ(Last().first, 0.0f);
  source->UnPause();
  Step(6);
  // The six paused steps do not count: six before and six after make 0.2 s.
  EXPECT_NEAR(source->time(), 12 * static_cast<double>(kDt), 1e-5);
  EXPECT_EQ(Last().first, 1.0f);  // the one-shot resumed too

  source->SetTime(1.5f);
  EXPECT_FLOAT_EQ(source->time(), 1.5f);
  EXPECT_EQ(source->timeSamples(), 72000);
  source->Stop();
  source->SetTime(1.0f);
  source->Play();  // a stopped source plays from the time set
  EXPECT_FLOAT_EQ(source->time(), 1.0f);
  source->Play();  // a playing one restarts
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, DisabledOrInactiveSourcesStopAndMakeNoSound) {
  source->SetClip(Constant(0.5f));
  source->SetLoop(true);
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  Step();
  EXPECT_EQ(Last().first, 0.0f);
  // Refused with a warning and not kept for later: the source is still not playing afterwards.
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(Logged(LogLevel::Warning, "AudioSource.Play on 'Speaker': the source is disabled or its object inactive"));

  source->SetEnabled(true);
  source->SetPlayOnAwake(false);
  source->Play();
  go->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  Step();
  EXPECT_EQ(Last().first, 0.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheSourceWakes) {
  // Between BeginBuild and EndBuild the source can be given its clip before it wakes. Nothing here
  // calls Play, so the sound comes from waking alone.
  world().BeginBuild();
  GameObject* other = GameObject::Create("Radio");
  AudioSource* radio = other->AddComponent<AudioSource>();
  radio->SetClip(Constant(0.5f));
  world().EndBuild();
  EXPECT_TRUE(radio->isPlaying());
  Step();
  EXPECT_EQ(Last().first, 0.5f);
}

TEST_F(AudioSourceTest, OutputDataReadsTheLatestSamplesAfterVolume) {
  // A ramp over the whole clip, so each output sample says when it was played.
  source->SetClip(MakeClip(48000, 1, 48000, [](int i) { return static_cast<float>(i) / 48000.0f; }));
  source->SetVolume(0.5f);
  AudioListener::SetVolume(0.25f);  // not in the source's own output
  source->Play();
  Step(3);
  std::vector<float> left(1024), right(1024);
  source->GetOutputData(left.data(), 1024, 0);
  source->GetOutputData(right.data(), 1024, 1);
  for (int i = 0; i < 1024; i += 101) {
    // Three steps play 2400 samples, and the buffer gets the last 1024 of them, oldest first:
    // left[0] is sample 1376. The source's volume of 0.5 is in it, the listener's is not.
    EXPECT_FLOAT_EQ(left[i], 0.5f * static_cast<float>(2400 - 1024 + i) / 48000.0f) << i;
    EXPECT_EQ(right[i], left[i]);
  }
  source->Stop();
  Step(11);  // over 8192 output samples of silence
  source->GetOutputData(left.data(), 1024, 0);
  EXPECT_EQ(left, std::vector<float>(1024, 0.0f));

  // There are just channels 0 and 1, so this logs an error although the count is in range.
  source->GetOutputData(left.data(), 4, 2);
  EXPECT_TRUE(Logged(LogLevel::Error, "AudioSource.GetOutputData on 'Speaker': count must be 0..8192 and channel 0 or 1"));
}

// A frame longer than the history: every frame reaches the mix, the history keeps the latest, and a one-shot on
// top is in both.
TEST_F(AudioSourceTest, ALongFrameMixesEveryFrameAndKeepsTheLatestInTheHistory) {
  source->SetClip(MakeClip(48000, 1, 48000, [](int i) { return static_cast<float>(i) / 48000.0f; }));
  source->Play();
  source->PlayOneShot(Constant(0.25f));
  Step(1, 0.25f);  // 12000 output frames
  ASSERT_EQ(out().size(), 2u * 12000u);
  for (int i = 0; i < 12000; i += 997) {
    EXPECT_FLOAT_EQ(out()[2 * static_cast<std::size_t>(i)], static_cast<float>(i) / 48000.0f + 0.25f) << i;
  }
  std::vector<float> left(AudioSource::kOutputHistory);
  source->GetOutputData(left.data(), AudioSource::kOutputHistory, 0);
  for (int i = 0; i < AudioSource::kOutputHistory; i += 499) {
    // The history keeps 8192 of the 12000 frames, so it begins at frame 3808, where the ramp is
    // 3808 / 48000 with the one-shot's 0.25 on top.
    EXPECT_FLOAT_EQ(left[static_cast<std::size_t>(i)], static_cast<float>(12000 - 8192 + i) / 48000.0f + 0.25f) << i;
  }
}

TEST_F(AudioSourceTest, ManySourcesSumAndDestroyedOnesDropOut) {
  source->SetClip(Constant(0.125f));
  source->Play();
  GameObject* other = GameObject::Create("Other");
  AudioSource* second = other->AddComponent<AudioSource>();
  second->SetClip(Constant(0.25f));
  second->Play();
  Step();
  EXPECT_EQ(Last().first, 0.375f);
  Object::Destroy(other);
  Step();  // destroyed at the end of this frame
  Step();
  EXPECT_EQ(Last().first, 0.125f);
  Object::DestroyImmediate(go);
  // Both sources are gone, yet the mixer goes on rendering and adds silence to the capture.
  Step();
  EXPECT_EQ(Last().first, 0.0f);
}

TEST_F(AudioSourceTest, PitchIsClampedToZeroThroughTwentyFour) {
  const struct {
    float set, read;
  } cases[] = {{24.0f, 24.0f}, {24.5f, 24.0f}, {-1.0f, 0.0f}, {0.07f, 0.07f}, {10.68f, 10.68f}};
  // Pitches inside the range must read back exactly as set; 24.5 comes down to 24 and -1 up to 0.
  for (const auto& c : cases) {
    source->SetPitch(c.set);
    EXPECT_EQ(source->pitch(), c.read) << c.set;
  }
}

TEST_F(AudioSourceTest, AHundredAndSeventySixSourcesPlayAtOnceAndASilencedOneRunsOnToItsEnd) {
  // Every source plays a constant; the mix is their sum, and a source turned down to 0 still plays and ends
  // on time with its clip.
  std::vector<AudioSource*> sources{source};
  // The fixture's own source is the first of the 176, so the loop adds 175.
  for (int i = 1; i < 176; ++i) sources.push_back(GameObject::Create("voice")->AddComponent<AudioSource>());
  // 1/256 is exact in float, and the full sum, 176 / 256 = 0.6875, stays below 1. All sources
  // share this one clip, each with its own position in it.
  const auto clip = Constant(1.0f / 256.0f, 0.5f);
  for (AudioSource* s : sources) {
    s->SetClip(clip);
    s->Play();
  }
  Step();
  EXPECT_FLOAT_EQ(Last().first, 176.0f / 256.0f);
  sources[175]->SetVolume(0.0f);
  Step();
  EXPECT_FLOAT_EQ(Last().first, 175.0f / 256.0f);
  EXPECT_TRUE(sources[175]->isPlaying());
  EXPECT_NEAR(sources[175]->time(), 2.0f * kDt, 1e-5);
  // 31 steps in all, about 0.517 s, against a clip of 0.5 s. The silenced source must end with the
  // others.
  Step(29);  // past 0.5 s: every clip has ended
  for (AudioSource* s : sources) EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Last().first, 0.0f);
}

}  // namespace
