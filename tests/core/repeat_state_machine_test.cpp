#include "core/repeat_state_machine.h"

#include "core/gl_sound_changer.h"
#include "engine/audio/microphone.h"
#include "engine/time/time.h"
#include "tests/core/audio_test_util.h"
#include "tests/core/pet_scene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using A = RepeatStateMachine::AnimalsStates;
using S = PetState::EnumStatus;

// The selected cat listening in "InDoorScene" to a scripted microphone. Times are seconds since the cat
// entered DEFAULT, which is when the microphone started, so clip positions and signal times line up.
class TalkBackTest : public PetSceneTest {
 protected:
  void Listen(std::function<float(double)> signal) {
    const double t0 = world().time().unscaledTime;
    t0_ = t0;
    Microphone::UseSignal([t0, signal = std::move(signal)](double t) { return signal(t - t0); });
    Enter("InDoorScene");
    cat.state->ChangePetState(S::DEFAULT);
  }
  RepeatStateMachine* repeat() { return cat.repeat; }
  A state() { return repeat()->currentState().value_or(A::Stop); }
  double now() { return world().time().unscaledTime - t0_; }
  double t0_ = 0.0;
  // Runs frames until `done` holds; the time it first held, or a negative number after `limit` seconds.
  double RunUntil(const std::function<bool()>& done, double limit) {
    const double end = now() + limit;
    while (now() < end) {
      Step();
      if (done()) return now();
    }
    return -1.0;
  }
  double RunUntilState(A s, double limit) {
    return RunUntil([&] { return state() == s; }, limit);
  }
  void RunTo(double t) {
    while (now() + 1e-9 < t) Step();
  }
};

std::function<float(double)> Level(double on, double off, float level, float after = 0.0f) {
  return [=](double t) { return t >= on && t < off ? level : t >= off ? after : 0.0f; };
}

TEST_F(TalkBackTest, EnablingStartsIdleWithItsOwnSourceRecordingALoopingClip) {
  Listen(Level(100.0, 200.0, 0.0f));
  EXPECT_EQ(state(), A::Idle);
  EXPECT_EQ(repeat()->AudioSouceSet.get(), cat.voice);  // taken before first use
  ASSERT_TRUE(cat.voice->clip());
  EXPECT_EQ(cat.voice->clip()->samples(), 15 * 10000);
  EXPECT_TRUE(Microphone::IsRecording(""));
  EXPECT_EQ(repeat()->_petdata.get(), cat.data);
}

struct StartCase {
  float level;
  bool listens;
};

TEST_F(TalkBackTest, ALevelAtTheStartThresholdStartsARecording) {
  for (const StartCase c : {StartCase{0.05f, true}, StartCase{0.049f, false}, StartCase{-0.05f, true}}) {
    SCOPED_TRACE(c.level);
    Listen(Level(1.0, 100.0, c.level));
    RunTo(1.5);
    EXPECT_EQ(state(), c.listens ? A::Listen : A::Idle);
    if (c.listens) {
      EXPECT_NEAR(repeat()->_Had_Rec_Secs, 0.5f + 0.47f, 0.05f);  // pre-roll counted
    }
  }
}

struct SilenceCase {
  float after;   // the level once the voice stops
  bool silent;
};

TEST_F(TalkBackTest, ALevelAtTheSilenceThresholdCountsAsSilenceAndEndsTheRecordingAfterPointEightSeconds) {
  for (const SilenceCase c : {SilenceCase{0.02f, true}, SilenceCase{0.021f, false}}) {
    SCOPED_TRACE(c.after);
    Listen(Level(1.0, 2.0, 0.5f, c.after));
    RunTo(1.1);
    ASSERT_EQ(state(), A::Listen);
    const double spoke = RunUntilState(A::Speak, 2.0);
    if (c.silent) {
      // The level window trails the voice by 256 samples (25.6 ms).
      EXPECT_NEAR(spoke, 2.0 + 0.8 + 0.0256, 2.0 / 60.0);
    } else {
      EXPECT_LT(spoke, 0.0);
      EXPECT_EQ(state(), A::Listen);
    }
  }
}

TEST_F(TalkBackTest, AContinuousRecordingIsCutAt14Point4Seconds) {
  Listen(Level(1.0, 1000.0, 0.3f));
  const double listened = RunUntilState(A::Listen, 2.0);
  ASSERT_GT(listened, 0.0);
  const double spoke = RunUntilState(A::Speak, 20.0);
  ASSERT_GT(spoke, 0.0);
  EXPECT_NEAR(repeat()->_Had_Rec_Secs, 14.4f, 1.0f / 60.0f);
  EXPECT_NEAR(spoke - listened, 13.9, 1.5 / 60.0);
  EXPECT_TRUE(cat.voice->isPlaying());
  EXPECT_FALSE(Microphone::IsRecording(""));
}

TEST_F(TalkBackTest, ThreeSecondsOfRecordingPlayBackForAboutTwoPointSevenThreeSeconds) {
  // Voice from 1.0 s to 2.2 s: 0.5 s pre-roll + 1.2 s + 0.8 s of closing silence, about 2.5 s recorded.
  Listen(Level(1.0, 2.2, 0.4f));
  const double spoke = RunUntilState(A::Speak, 5.0);
  ASSERT_GT(spoke, 0.0);
  const float recorded = repeat()->_Had_Rec_Secs;
  EXPECT_NEAR(recorded, 2.5f + 0.03f, 0.05f);
  // The cat says it back: after the silent pre-roll its source sounds at the recorded level.
  RunTo(spoke + 0.7);
  float out[256];
  cat.voice->GetOutputData(out, 256, 0);
  EXPECT_NEAR(out[255], 0.4f, 1e-3f);
  const double idle = RunUntilState(A::Idle, 5.0);
  ASSERT_GT(idle, 0.0);
  EXPECT_NEAR(idle - spoke, recorded - 0.8f / 3.0f, 2.0 / 60.0);
  EXPECT_FALSE(cat.voice->isPlaying());
  EXPECT_TRUE(Microphone::IsRecording(""));  // listening again
}

TEST_F(TalkBackTest, ARecordingThatWrapsPastTheEndOfTheClipPlaysBackInOrder) {
  // A rising voice from 14 s to 16 s: the 15 s looping clip wraps in the middle of it.
  auto rising = [](double t) -> float {
    if (t < 14.0 || t >= 16.0) return 0.0f;
    return static_cast<float>(0.1 + 0.4 * (t - 14.0));
  };
  Listen(rising);
  const double spoke = RunUntilState(A::Speak, 20.0);
  ASSERT_GT(spoke, 16.0);
  ASSERT_LT(repeat()->m_rec_end_pos, repeat()->m_rec_start_pos);  // it did wrap
  const std::vector<float>& d = cat.voice->clip()->data();
  const auto peak = static_cast<std::size_t>(std::max_element(d.begin(), d.begin() + 30000) - d.begin());
  EXPECT_NEAR(d[peak], 0.9f, 0.01f);
  // Pre-roll silence, then the rise without a break, then the closing silence.
  const auto rise = static_cast<std::size_t>(std::find_if(d.begin(), d.end(), [](float v) { return v > 0.0f; }) -
                                             d.begin());
  EXPECT_NEAR(static_cast<double>(rise), 5000.0, 300.0);
  EXPECT_NEAR(static_cast<double>(peak - rise), 20000.0, 10.0);
  for (std::size_t i = rise + 1; i <= peak; ++i) ASSERT_GE(d[i], d[i - 1]) << "sample " << i;
  EXPECT_EQ(d[peak + 100], 0.0f);
}

enum class When { Listening, Speaking };

TEST_F(TalkBackTest, AnEffectSoundDropsTheRecordingAndReturnsToIdle) {
  for (When when : {When::Listening, When::Speaking}) {
    SCOPED_TRACE(when == When::Listening ? "listening" : "speaking");
    Listen(Level(1.0, 2.0, 0.5f));
    AudioManager::instance->get()->buttonClick = ConstantClip("click", 0.05f);
    ASSERT_GT(RunUntilState(when == When::Listening ? A::Listen : A::Speak, 5.0), 0.0);
    Step(3);
    AudioManager::PlayButtonClick();
    Step();
    EXPECT_EQ(state(), A::Idle);
    EXPECT_FALSE(cat.voice->isPlaying());
    EXPECT_TRUE(Microphone::IsRecording(""));  // recording again into a fresh looping clip
    EXPECT_EQ(Microphone::GetPosition(""), 0);
  }
}

TEST_F(TalkBackTest, NoRecordingStartsWhileAnEffectPlays) {
  Listen(Level(1.0, 3.0, 0.5f));
  AudioManager::instance->get()->buttonClick = ConstantClip("click", 1.5f);
  RunTo(0.9);
  AudioManager::PlayButtonClick();
  RunTo(2.0);
  EXPECT_EQ(state(), A::Idle);
  EXPECT_EQ(repeat()->lastState, A::Listen);  // it tried and gave up
  RunTo(2.7);  // the click is over and the voice goes on
  EXPECT_EQ(state(), A::Listen);
}

TEST_F(TalkBackTest, APlaybackThatStopsEarlyReturnsToIdleInsteadOfWaitingForever) {
  Listen(Level(1.0, 2.0, 0.5f));
  ASSERT_GT(RunUntilState(A::Speak, 5.0), 0.0);
  Step(3);
  cat.voice->Stop();  // its time reads 0 from now on: it could never reach the recording's end
  Step();
  EXPECT_EQ(state(), A::Idle);
  EXPECT_TRUE(Microphone::IsRecording(""));
}

TEST_F(TalkBackTest, ASleepingCatNeverListens) {
  Listen(Level(1.0, 3.0, 0.9f));
  cat.data->pet_is_sleep = true;
  bool listened = false;
  RunUntil([&] {
    listened = listened || state() != A::Idle;
    return false;
  }, 5.0);
  EXPECT_FALSE(listened);
  EXPECT_FALSE(cat.voice->isPlaying());
}

TEST_F(TalkBackTest, LeavingTalkBackEndsTheMicrophoneUntilTheCatListensAgain) {
  Listen(Level(1.0, 100.0, 0.5f));
  RunTo(1.5);
  ASSERT_EQ(state(), A::Listen);
  cat.state->ChangePetState(S::HAPPY);
  EXPECT_EQ(state(), A::PlayAction);
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_FALSE(cat.voice->clip());
  EXPECT_FALSE(cat.ani->IsCanMic());  // listening ended on the animation layer
  Step(30);
  EXPECT_FALSE(Microphone::IsRecording(""));
  cat.state->ChangePetState(S::DEFAULT);
  EXPECT_EQ(state(), A::Idle);
  EXPECT_TRUE(Microphone::IsRecording(""));
}

TEST_F(TalkBackTest, WithoutAMicrophoneTheRecorderStaysIdle) {
  Microphone::SetDevices({});
  Listen(Level(0.0, 100.0, 0.9f));
  RunTo(2.0);
  EXPECT_EQ(state(), A::Idle);
  EXPECT_FALSE(cat.voice->clip());
  EXPECT_EQ(repeat()->_AvgVol, 0.0f);
  EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
}

TEST_F(TalkBackTest, ARecorderEnabledInTheSceneTakesItsOwnSourceBeforeItStarts) {
  Microphone::UseSignal(Level(0.5, 100.0, 0.5f));
  world().BeginBuild();
  GameObject* go = GameObject::Create("Parrot");
  AudioSource* own = go->AddComponent<AudioSource>();
  own->SetPlayOnAwake(false);
  auto* r = go->AddComponent<RepeatStateMachine>();
  world().EndBuild();
  EXPECT_EQ(r->AudioSouceSet.get(), own);
  EXPECT_TRUE(own->clip());
  RunTo(1.0);
  EXPECT_EQ(r->currentState(), A::Listen);
}

TEST_F(TalkBackTest, StateActionsAreFoundByNameAndCached) {
  Listen(Level(100.0, 200.0, 0.0f));
  ASSERT_EQ(repeat()->_cache.count(A::Idle), 1u);
  EXPECT_EQ(repeat()->_cache.at(A::Idle).size(), 3u);
  repeat()->SetCurrentState(A::Stop);  // only an enter action: the recorder reset
  EXPECT_EQ(repeat()->lastState, A::Idle);
  EXPECT_TRUE(Microphone::IsRecording(""));
  Step(5);
  EXPECT_EQ(state(), A::Stop);
}

TEST(GLSoundChangerTest, KeepsFourSamplesOfEveryFive) {
  std::vector<float> d{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(GLSoundChanger::ChangeVoice(d, 10000), 8);
  EXPECT_EQ(std::vector<float>(d.begin(), d.begin() + 8), (std::vector<float>{0, 1, 2, 3, 5, 6, 7, 8}));
}

}  // namespace
