#include "engine/time/time.h"
#include "tests/piano/piano_fixture.h"

#include <string>
#include <vector>

namespace {

class PianoLoopTest : public PianoTest {
 protected:
  void SetUp() override {
    PianoTest::SetUp();
    piano = Open();
  }
  PianoTouchScript* piano = nullptr;
};

// At 1920 x 1080 after set-up (hS 4032, w 120): white key k's lower zone spans x 120k - 4032 at GUI y 720..1080,
// its black key j's x 120 values1[j] + 60 - 4032 at y 360..720.
constexpr float kLower = 900.0f, kUpper = 500.0f;
float WhiteX(int k) { return 120.0f * static_cast<float>(k) - 4032.0f + 60.0f; }

TEST_F(PianoLoopTest, OneCoinForEveryTwentySecondsOfScaledTimeAtMostOneAFrame) {
  const struct {
    const char* name;
    std::vector<float> frames;
    float timeScale;
    int coins;
    float left;
  } cases[] = {
      {"19.9 then 1.1", {19.9f, 1.1f}, 1.0f, 1, 0.0f},
      {"one frame of 25 s", {25.0f}, 1.0f, 1, 0.0f},
      {"59 s in three frames", {19.9f, 19.9f, 19.2f}, 1.0f, 1, 19.2f},
      {"time scale 0", {30.0f, 30.0f}, 0.0f, 0, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    piano->time_add = 0.0f;
    piano->coin_num = 0;
    Time::SetTimeScale(c.timeScale);
    for (float dt : c.frames) Step(1, dt);
    EXPECT_EQ(piano->coin_num, c.coins);
    EXPECT_FLOAT_EQ(piano->time_add, c.left);
  }
  // At 1/60 s a frame, 1200 single-precision sums reach 19.99987 only: the coin comes with frame 1201.
  Time::SetTimeScale(1.0f);
  piano->time_add = 0.0f;
  piano->coin_num = 0;
  Step(1200);
  EXPECT_EQ(piano->coin_num, 0);
  EXPECT_NEAR(piano->time_add, 19.99987f, 1e-5f);
  Step();
  EXPECT_EQ(piano->coin_num, 1);
  EXPECT_EQ(piano->time_add, 0.0f);
}

TEST_F(PianoLoopTest, TouchesStrikeAndReleaseByTheZonesOfTheLastGuiPass) {
  piano->sustain = false;
  const int A = 39, B = 40;  // E6, F6
  Touch(TouchPhase::Began, WhiteX(A), kLower);
  EXPECT_TRUE(piano->playedSound[A]);
  EXPECT_TRUE(piano->Sounds1[A]->isPlaying());
  // Sliding onto B strikes it and releases A in the same frame; A's voice is silenced, not stopped.
  Touch(TouchPhase::Moved, WhiteX(B), kLower);
  EXPECT_TRUE(piano->playedSound[B]);
  EXPECT_FALSE(piano->playedSound[A]);
  EXPECT_EQ(piano->Sounds1[A]->volume(), 0.0f);
  EXPECT_TRUE(piano->Sounds1[A]->isPlaying());
  // Moving within a held key strikes nothing again.
  Touch(TouchPhase::Moved, WhiteX(B) + 10.0f, kLower);
  EXPECT_EQ(piano->note[B], 2);
  // An ended touch holds its key for its frame; the next frame without touches releases everything.
  Touch(TouchPhase::Ended, WhiteX(B) + 10.0f, kLower);
  EXPECT_TRUE(piano->playedSound[B]);
  EXPECT_FLOAT_EQ(piano->Sounds1[B]->volume(), 0.4f);
  Step();
  EXPECT_FALSE(piano->playedSound[B]);
  for (int i = 0; i < PianoKeyboard::kKeys; ++i) {
    EXPECT_EQ(piano->Sounds1[static_cast<std::size_t>(i)]->volume(), 0.0f) << i;
    EXPECT_EQ(piano->Sounds2[static_cast<std::size_t>(i)]->volume(), 0.0f) << i;
  }
}

TEST_F(PianoLoopTest, TwoFingersOnOneKeyUseBothVoicesAndAnEleventhFingerIsReleasedAtOnce) {
  piano->sustain = false;
  // Fingers 0 and 1 on key 35 (A5) in one frame: the second stroke silences the first.
  Touches({{0, TouchPhase::Began, WhiteX(35), kLower}, {1, TouchPhase::Began, WhiteX(35) + 5.0f, kLower}});
  EXPECT_EQ(piano->note[35], 1);
  EXPECT_EQ(piano->Sounds1[35]->volume(), 0.0f);
  EXPECT_FLOAT_EQ(piano->Sounds2[35]->volume(), 0.4f);
  EXPECT_TRUE(piano->Sounds1[35]->isPlaying() && piano->Sounds2[35]->isPlaying());
  Step();
  // Eleven fingers on keys 34..44: the eleventh (key 44) is struck, lies in no slot and is let go at once.
  std::vector<Finger> fingers;
  for (int f = 0; f < 11; ++f) fingers.push_back({f, TouchPhase::Began, WhiteX(34 + f), kLower});
  Touches(fingers);
  for (int k = 34; k < 44; ++k) EXPECT_TRUE(piano->playedSound[static_cast<std::size_t>(k)]) << k;
  EXPECT_FALSE(piano->playedSound[44]);
  EXPECT_EQ(piano->note[44], 2);
  EXPECT_TRUE(piano->Sounds1[44]->isPlaying());
  EXPECT_EQ(piano->Sounds1[44]->volume(), 0.0f);
  // While it moves over its key it is struck again every frame.
  fingers[10].phase = TouchPhase::Moved;
  fingers[10].x += 1.0f;
  for (int f = 0; f < 10; ++f) fingers[static_cast<std::size_t>(f)].phase = TouchPhase::Stationary;
  Touches(fingers);
  EXPECT_EQ(piano->note[44], 1);
  EXPECT_EQ(piano->fingerPos10.x, fingers[9].x);
}

TEST_F(PianoLoopTest, TheFirstFrameStrikesNothingAndTheSlotsAndLogLinesFollowTheTouches) {
  // A touch in the scene's very first frame meets empty zones.
  world().LoadSceneNow("SelectLittleGameScene");
  Step();
  QueueTouch(0, TouchPhase::Began, WhiteX(35), 1080.0f - kLower);
  world().LoadSceneNow("PianoScene");
  Step();
  piano = Find<PianoTouchScript>();
  for (int i = 0; i < PianoKeyboard::kKeys; ++i) EXPECT_FALSE(piano->playedSound[static_cast<std::size_t>(i)]);
  EXPECT_EQ(piano->note[35], 1);
  Touch(TouchPhase::Began, WhiteX(35), kLower);  // the same touch a frame later finds its key
  EXPECT_EQ(piano->note[35], 2);
  // One touch fills all ten slots; the log names the finger and the position as the touch reported it.
  Debug::ClearEntries();
  Touches({{3, TouchPhase::Stationary, 708.0f, 900.0f}});
  EXPECT_EQ(piano->fingerPos1, Vector2(708.0f, 900.0f));
  EXPECT_EQ(piano->fingerPos10, Vector2(708.0f, 900.0f));
  Touches({{3, TouchPhase::Ended, 708.5f, 900.0f}, {7, TouchPhase::Canceled, 10.0f, 20.0f}});
  EXPECT_EQ(piano->fingerPos2, Vector2(10.0f, 20.0f));
  EXPECT_EQ(piano->fingerPos3, Vector2(708.5f, 900.0f));
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"info Touch index 3 is stationary at position (708.0, 180.0)",
                                                  "info Touch index 3 ended at position (708.5, 180.0)",
                                                  "info Touch index 7 cancelled"}));
}

TEST_F(PianoLoopTest, AScreenResizeChangesHAndWFromTheNextFrameAndKeepsTheHeader) {
  EXPECT_EQ(piano->yOffset, 360);
  Screen::SetSize(1280, 720);
  EXPECT_EQ(piano->W, 1920.0f);
  Step();
  EXPECT_EQ(piano->W, 1280.0f);
  EXPECT_EQ(piano->H, 360.0f);
  EXPECT_EQ(piano->yOffset, 360);
}

}  // namespace
