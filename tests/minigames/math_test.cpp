/*
 * Drives the arithmetic mini-game through its loaded scene: the fixture opens it, then the tests
 * call the controller or step frames and read back labels, bar, score, coins and saved
 * preferences. Scripted draws replace the random source where exact questions matter; a seed is
 * enough where just the colours' distribution counts. Play tests call StartPlay first and let 15
 * frames, 0.25 s, go by between answers, since one that follows too soon counts as wrong. Frames
 * also drain the bar, so tests that measure a gain set the bar right before answering.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/slider.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/prefs/player_prefs.h"
#include "engine/time/time.h"
#include "minigames/math/game_math_controller.h"
#include "minigames/math/sound_controller.h"
#include "tests/minigames/minigame_fixture.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {

class MathTest : public MiniGameTest {
 protected:
  // Steps one frame beyond the one Start already runs, then looks the controller up. The pointer
  // comes from the loaded scene, so it must not be kept past a scene change.
  GameMathController* Open() {
    Start("GameMath");
    Step();
    return Find<GameMathController>();
  }
  // Makes the controller's draws come from `draws`, in order, then 0.
  void Script(GameMathController* q, std::vector<int> draws) {
    // The lambda outlives this call, so the queue sits behind a shared_ptr, and copies of the
    // lambda go on drawing from the same place.
    auto queue = std::make_shared<std::deque<int>>(draws.begin(), draws.end());
    // The requested bounds are ignored, so a script must itself stay within the ranges the
    // controller can handle.
    q->randomInt = [queue](int, int) {
      if (queue->empty()) return 0;
      const int v = queue->front();
      queue->pop_front();
      return v;
    };
  }
  static std::vector<std::string> AnswerTexts(GameMathController* q) {
    std::vector<std::string> out;
    for (const auto& t : q->answers) out.push_back(t->text());
    return out;
  }
  static float Bar(GameMathController* q) { return q->slider->value(); }
};

TEST_F(MathTest, QuestionsOnScriptedDraws) {
  GameMathController* q = Open();
  struct Case {
    int level;
    // For division the dividend is K times Q and the right answer is K: {4, 5, 2, 2} reads as
    // operation 4, P 5, K 2, Q 2 and gives 4 divided by 2. P is still drawn there, so the script
    // needs a value for it although the expression does not show it.
    std::vector<int> draws;  // operation (from level 2), P, K (division), Q; then the right button 0 and picks 0
    std::string expression;
    std::vector<std::string> answers;  // the right one first, then the rest in candidate order
  };
  const std::vector<Case> cases = {
      {1, {0, 3}, "0+3", {"3", "6", "4", "2"}},
      {1, {0, 1}, "0+1", {"1", "2", "3", "0"}},
      {1, {4, 2}, "4+2", {"6", "2", "7", "5"}},
      {2, {2, 7, 7}, "7-7", {"0", "1", "-1", "14"}},
      {2, {3, 5, 2}, "5\xC3\x97" "2", {"10", "12", "9", "11"}},
      {2, {4, 5, 2, 2}, "4\xC3\xB7" "2", {"2", "6", "3", "8"}},
      {2, {4, 5, 3, 1}, "3\xC3\xB7" "1", {"3", "2", "4", "6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    // The level decides whether an operation is drawn at all, so it has to be set before Generate.
    // A level 1 script has no operation entry, and its first number is P.
    q->currentLevel = c.level;
    Script(q, c.draws);
    q->Generate();
    EXPECT_EQ(q->expression->text(), c.expression);
    EXPECT_EQ(q->trueID, 0);
    EXPECT_EQ(AnswerTexts(q), c.answers);
    for (const auto& t : q->answers) EXPECT_EQ(t->fontSize(), GameMathController::GetFontSize(t->text()));
  }
  // The last case left a one-character text on this label. Generating 7-7 puts "-1" there, so the
  // size has to move from 210 to 200 on a label already in use.
  EXPECT_EQ(q->answers[2]->text(), "4");
  q->currentLevel = 2;
  Script(q, {2, 7, 7});
  q->Generate();
  EXPECT_EQ(q->answers[2]->text(), "-1");
  EXPECT_EQ(q->answers[2]->fontSize(), 200);
}

TEST_F(MathTest, FontSizesByLength) {
  struct Case {
    const char* text;
    int size;
  };
  // The minus sign counts as a character: "-1" gets the two-character size and "-120" the
  // four-character one. Five characters and the empty text both end at 75.
  for (const Case& c : {Case{"7", 210}, Case{"-1", 200}, Case{"120", 140}, Case{"-120", 100}, Case{"10000", 75},
                        Case{"", 75}}) {
    EXPECT_EQ(GameMathController::GetFontSize(c.text), c.size) << c.text;
  }
}

TEST_F(MathTest, TheFourButtonsTakeOneColourEach) {
  Seed(7);
  GameMathController* q = Open();
  q->StartPlay();
  for (int round = 0; round < 5; ++round) {
    q->Generate();
    std::vector<Color> seen;
    // The colour sits on the Image of the label's parent, the button, and not on the label.
    for (const auto& t : q->answers) seen.push_back(t->transform()->parent()->gameObject()->GetComponent<Image>()->color);
    // A count of exactly 1 for four colours over four buttons rules out both a repeated and a
    // missing colour. Repeating it over five rounds shows that the shuffle keeps this when
    // Generate runs again.
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(std::count(seen.begin(), seen.end(), q->randomColors[i]), 1) << round << " colour " << i;
  }
}

TEST_F(MathTest, AnAnswerTooSoonAfterTheLastCountsWrong) {
  GameMathController* q = Open();
  q->StartPlay();
  Advance(0.3f);
  struct Case {
    int frames;  // since the previous answer, at 1/60 s
    bool right;
  };
  // The first case adds no frames and relies on the 0.3 s advanced above. Then 9 frames are 0.15
  // s, too soon, and 15 frames are 0.25 s, enough, so the limit lies between them.
  for (const Case& c : {Case{0, true}, Case{9, false}, Case{15, true}}) {
    SCOPED_TRACE(c.frames);
    Step(c.frames);
    // Set after the frames have run, so no drain mixes into the result: 0.5 rises to 0.67 on a
    // right answer and falls to 0.425 on a wrong one.
    q->slider->SetValue(0.5f);
    const int score = q->score;
    q->CheckAnswer(q->trueID);  // the right button, every time
    EXPECT_EQ(q->score > score, c.right);
    EXPECT_NEAR(Bar(q), c.right ? 0.67f : 0.425f, 1e-5f);
  }
}

TEST_F(MathTest, ARightAnswerGainsLessBarAtHigherLevels) {
  GameMathController* q = Open();
  q->StartPlay();
  struct Case {
    int level;
    float gain;
  };
  // The gain falls by 0.007 a level: 0.17 - 0.007 * 25 = -0.005 at level 26, so from there even a
  // right answer lowers the bar.
  for (const Case& c : {Case{1, 0.17f}, Case{2, 0.163f}, Case{26, -0.005f}}) {
    SCOPED_TRACE(c.level);
    Step(15);
    // Level, score and bar are reset for each case, so neither a level gained nor points scored in
    // the case before carry over.
    q->currentLevel = c.level;
    q->score = 0;
    q->slider->SetValue(0.5f);
    q->CheckAnswer(q->trueID);
    EXPECT_NEAR(Bar(q), 0.5f + c.gain, 1e-5f);
    EXPECT_EQ(q->score, 10 * c.level);
  }
}

TEST_F(MathTest, FiveRightAnswersReachLevelTwoAndOneAnswerRaisesOneLevelAtMost) {
  GameMathController* q = Open();
  q->StartPlay();
  for (int i = 1; i <= 5; ++i) {
    Step(15);
    q->CheckAnswer(q->trueID);
    // Each answer at level 1 scores 10, so the fifth brings 50, which is LevelThreshold(1). The
    // level rises after the scoring: the fifth answer still pays 10, not 20.
    EXPECT_EQ(q->currentLevel, i < 5 ? 1 : 2) << i;
  }
  EXPECT_EQ(q->score, 50);
  EXPECT_EQ(q->coin, 5);
  EXPECT_EQ(q->coinValue->text(), "5");
  q->currentLevel = 1;
  // 5000 lies beyond the thresholds of levels 1 to 6, yet a single answer moves the level from 1
  // to 2 and no further.
  q->score = 5000;
  Step(15);
  q->CheckAnswer(q->trueID);
  EXPECT_EQ(q->currentLevel, 2);

  struct Threshold {
    int level, score;
  };
  for (const Threshold& t : {Threshold{1, 50}, Threshold{2, 300}, Threshold{3, 500}, Threshold{4, 800},
                             Threshold{5, 1500}, Threshold{6, 2400}}) {
    EXPECT_EQ(GameMathController::LevelThreshold(t.level), t.score) << t.level;
  }
}

TEST_F(MathTest, ATieWithTheBestStoresIt) {
  PlayerPrefs::SetInt("bestScore", 10);
  GameMathController* q = Open();
  q->StartPlay();
  EXPECT_EQ(q->bestScoreValue->text(), "10");
  // With the key gone, the default of -1 would show if the tie wrote nothing. Reading 10 below
  // therefore proves a write at an equal score.
  PlayerPrefs::DeleteKey("bestScore");
  Step(15);
  q->CheckAnswer(q->trueID);
  EXPECT_EQ(PlayerPrefs::GetInt("bestScore", -1), 10);
  Step(15);
  q->CheckAnswer(q->trueID);
  EXPECT_EQ(PlayerPrefs::GetInt("bestScore"), 20);
  EXPECT_EQ(q->bestScoreValue->text(), "20");
}

// The tick sounds in the frame the timer passes the bar + 0.06: about 1.06 s apart at a full bar, faster as
// it drains.
TEST_F(MathTest, TheTickComesAsTheTimerPassesTheBar) {
  GameMathController* q = Open();
  q->StartPlay();
  auto* tick = q->GetComponent<AudioSource>();
  struct Tick {
    float time, bar;
  };
  // Finds ticks from outside: the timer grows until it restarts, so a value below the previous
  // frame's marks the frame of a tick. Time and bar are noted in that same frame.
  auto run = [&](int frames, bool holdFull) {
    std::vector<Tick> ticks;
    float previous = q->timer;
    for (int i = 0; i < frames; ++i) {
      // Refilled before each frame, so the drain never adds up and the limit stays close to 1.06.
      if (holdFull) q->slider->SetValue(1.0f);
      Step();
      if (q->timer < previous) {
        ticks.push_back({Time::time(), Bar(q)});
        EXPECT_TRUE(tick->isPlaying());
      }
      previous = q->timer;
    }
    return ticks;
  };
  const std::vector<Tick> full = run(300, true);
  ASSERT_GE(full.size(), 4u);
  for (std::size_t i = 1; i < full.size(); ++i) {
    const float gap = full[i].time - full[i - 1].time;
    EXPECT_GE(gap, 1.06f) << i;
    // The timer is compared once a frame, so a tick can come up to a frame late; the extra half
    // frame leaves room for rounding.
    EXPECT_LE(gap, 1.06f + 1.5f / 60.0f) << i;
  }
  const std::vector<Tick> draining = run(400, false);
  // 400 frames are about 6.7 s, less than the ten seconds a full bar lasts, so play is still on.
  // With too few ticks the loop below would check nothing.
  ASSERT_GE(draining.size(), 4u);
  for (std::size_t i = 1; i < draining.size(); ++i) {
    const float gap = draining[i].time - draining[i - 1].time;
    // The limit follows the bar as it stands at the later tick: at a bar of 0.8 the gap is about
    // 0.86 s.
    EXPECT_NEAR(gap, draining[i].bar + 0.06f, 1.5f / 60.0f) << i;
  }
}

TEST_F(MathTest, TheBarEmptiesAfterTenSecondsAndPaysOnce) {
  GameMathController* q = Open();
  // Read before play starts, so the difference at the end is what this round paid.
  const int purse = Coins();
  q->StartPlay();
  Step(15);
  q->CheckAnswer(q->trueID);
  ASSERT_EQ(q->coin, 1);
  const float start = Time::time();
  while (q->isPlaying && Time::time() - start < 20.0f) Step();
  EXPECT_NEAR(Time::time() - start, 10.0f, 0.05f);  // the answer's refill had nothing to add to a full bar
  EXPECT_EQ(Coins(), purse + 1);
  EXPECT_TRUE(q->failWindow->activeSelf());
  EXPECT_FALSE(q->gameWindow->activeSelf());
  EXPECT_EQ(q->ResultScoreValue->text(), "10");
  EXPECT_EQ(q->ResultCoinValue->text(), "1");
  // Two more seconds on the fail window must not pay the same coin again.
  Step(120);
  EXPECT_EQ(Coins(), purse + 1);
}

TEST_F(MathTest, EscapeInPlayGoesToTheMenuUnpaidAndInTheMenuLeaves) {
  NoInterstitials();
  GameMathController* q = Open();
  const int purse = Coins();
  q->StartPlay();
  Step(15);
  q->CheckAnswer(q->trueID);
  KeyDown(KeyCode::Escape);
  Step();
  // The key has to go up and a frame has to pass before the next KeyDown, or the second press
  // would not be a new one.
  KeyUp(KeyCode::Escape);
  Step();
  EXPECT_TRUE(q->inMenu);
  EXPECT_FALSE(q->isPlaying);
  EXPECT_TRUE(q->menuWindow->activeSelf());
  EXPECT_EQ(Scene(), "GameMath");
  KeyDown(KeyCode::Escape);
  Step(2);
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
  // The right answer earned a coin for the round, but leaving by the menu never hands it to the
  // purse.
  EXPECT_EQ(Coins(), purse);
}

TEST_F(MathTest, TheLeaveFollowsTheExitRuleAndPaysNothing) {
  KeepInterstitialsOpen();
  GameMathController* q = Open();
  const int purse = Coins();
  q->BackTOSelectGameScene();
  // The second request comes while the interstitial is up. It must neither show another nor leave
  // early; the scene changes after the close.
  q->BackTOSelectGameScene();
  EXPECT_EQ(Shows(), 1);
  EXPECT_EQ(Scene(), "GameMath");
  CloseInterstitial();
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
  EXPECT_EQ(Coins(), purse);
}

TEST_F(MathTest, SoundOffMutesTheListenerAndShowsTheMutedGlyph) {
  // Stored before the scene opens, so the muted state comes from the saved setting and not from a
  // switch.
  PlayerPrefs::SetInt("sound", 0);
  Open();
  SoundController* s = SoundController::sound->get();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  EXPECT_EQ(s->soundIcon->text(), "\xEF\x80\xA6");
  s->switchSound();
  EXPECT_EQ(PlayerPrefs::GetInt("sound"), 1);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  s->switchSound();
  EXPECT_EQ(PlayerPrefs::GetInt("sound"), 0);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
}

TEST_F(MathTest, TheMoreButtonOpensTheScenesAddress) {
  GameMathController* q = Open();
  (void)q;
  // Clicking the scene's own button covers its wiring as well as the address it carries.
  GameObject::Find("GameMathController/menuWindow/goToUrl")->GetComponent<Button>()->Click();
  EXPECT_EQ(Application::lastOpenedURL(), "https://cathome.invalid/more-games");
}

}  // namespace
