/*
 * Opens the piano scene, leaves it in different ways and compares purse, interstitial count and
 * active scene afterwards. Leaving pays the visit's coins once, whether it comes from Escape, the
 * back button or a back press during an interstitial. The last tests take parts away or touch
 * outside the screen to show that the piano carries on. Taps are given in GUI pixels and turned
 * into screen touches by the fixture.
 */
#include "core/scene_status_controller.h"
#include "engine/core/game_object.h"
#include "tests/piano/piano_fixture.h"

#include <functional>
#include <string>

namespace {

// The back button's centre at 1920 x 1080 (GUI pixels): x 1729..1921, y 49..241.
constexpr float kBackX = 1825.0f, kBackY = 145.0f;

class PianoExitTest : public PianoTest {
 protected:
  // Takes two frames, down and up, and hits the button just on the default 1920 x 1080 screen.
  void PressBack() { TapGui(kBackX, kBackY); }
  // Escape held and the back button let go in the same frame.
  void EscapeAndBackInOneFrame() {
    // Touch runs a frame itself, so Escape goes down between the two calls and is seen in the
    // frame of the release.
    Touch(TouchPhase::Began, kBackX, kBackY);
    KeyDown(KeyCode::Escape);
    Touch(TouchPhase::Ended, kBackX, kBackY);
    KeyUp(KeyCode::Escape);
  }
};

TEST_F(PianoExitTest, EveryWayOutPaysTheVisitsCoinsOnceAndLeavesOnce) {
  const struct {
    const char* name;
    // Interstitial settings have to be in place before Open, because the gateway loads its
    // interstitial during Start. An empty function is skipped.
    std::function<void()> before;  // before the piano opens
    std::function<void(PianoTouchScript*)> leave;
    int paid;
    int shows;
  } cases[] = {
      {"Escape", nullptr, [this](PianoTouchScript*) {
         KeyDown(KeyCode::Escape);
         Step(3);
       }, 3, 0},
      {"Escape and back in one frame", nullptr,
       [this](PianoTouchScript*) { EscapeAndBackInOneFrame(); }, 3, 0},
      {"back with an interstitial ready: left once it closes", [this] { KeepInterstitialsOpen(); },
       [this](PianoTouchScript*) {
         PressBack();
         EXPECT_EQ(Scene(), "PianoScene");
         Step(30);  // the scene stays and runs while the interstitial shows
         EXPECT_EQ(Scene(), "PianoScene");
         CloseInterstitial();
       }, 3, 1},
      {"back, back again while it shows, then the close", [this] { KeepInterstitialsOpen(); },
       [this](PianoTouchScript*) {
         // The first press shows the interstitial, and the second leaves without waiting for it.
         // The late close must then neither pay nor leave again, which the common checks below
         // confirm.
         PressBack();
         PressBack();
         Step();
         EXPECT_EQ(Scene(), "SelectLittleGameScene");
         EXPECT_TRUE(Ads()->InterstitialClosed.empty());  // the gone piano is no longer called
         CloseInterstitial();
       }, 3, 1},
      {"back with no interstitial ready", [this] { NoInterstitials(); },
       [this](PianoTouchScript*) { PressBack(); }, 3, 0},
      {"back without the gateway", nullptr, [this](PianoTouchScript*) {
         // With no gateway there is nothing to show or wait for, so the press leaves directly.
         Object::DestroyImmediate(Ads()->gameObject());
         PressBack();
       }, 3, 0},
      {"nothing earned", nullptr, [this](PianoTouchScript* p) {
         // Overrides the 3 coins the loop gave the piano.
         p->coin_num = 0;
         KeyDown(KeyCode::Escape);
         Step();
       }, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already called SetUp once, so tearing down first keeps the calls
    // paired and gives the case a fresh world, purse and show count.
    TearDown();
    SetUp();
    if (c.before) c.before();
    PianoTouchScript* piano = Open();
    piano->coin_num = 3;
    const int coins = Coins();
    c.leave(piano);
    // Lets the scene change finish and gives a second payment the chance to show up.
    Step(2);
    EXPECT_EQ(Coins() - coins, c.paid);
    EXPECT_EQ(Shows(), c.shows);
    EXPECT_EQ(Scene(), "SelectLittleGameScene");
  }
}

TEST_F(PianoExitTest, WithoutTheProgressControllerTheCoinsAreNotPaidAndThePianoStillLeaves) {
  PianoTouchScript* piano = Open();
  piano->coin_num = 2;
  // Coins() reads through this controller and cannot be used from here on, so the logged warning
  // stands as the evidence.
  Object::DestroyImmediate(SceneStatusController::GetSingleton());
  KeyDown(KeyCode::Escape);
  Step();
  EXPECT_TRUE(Logged(LogLevel::Warning, "Piano: no progress controller, 2 coins not paid"));
  Step();
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
}

TEST_F(PianoExitTest, OffScreenTouchesStrikeNothingAndATinyScreenRuns) {
  PianoTouchScript* piano = Open();
  // Keys lie off both sides of the screen with the slider at 4032 (key 0 at x -4032, key 51 past x 1920).
  Touches({{0, TouchPhase::Began, -3000.0f, 900.0f}, {1, TouchPhase::Began, 2000.0f, 900.0f},
           {2, TouchPhase::Began, 1000.0f, 1100.0f}, {3, TouchPhase::Moved, -10.0f, 500.0f}});
  for (int i = 0; i < PianoKeyboard::kKeys; ++i) {
    EXPECT_EQ(piano->note[static_cast<std::size_t>(i)], 1) << i;
    EXPECT_FALSE(piano->playedSound[static_cast<std::size_t>(i)]) << i;
  }
  Screen::SetSize(1, 3);
  // Gives the piano a frame to take over the new size before touches arrive.
  Step();
  Touches({{0, TouchPhase::Began, -1.0f, 2.0f}, {1, TouchPhase::Began, 5.0f, 2.0f}});
  Step(10);
  for (int i = 0; i < PianoKeyboard::kKeys; ++i) EXPECT_EQ(piano->note[static_cast<std::size_t>(i)], 1) << i;
  EXPECT_EQ(piano->W, 1.0f);
  EXPECT_EQ(Scene(), "PianoScene");
}

TEST_F(PianoExitTest, MissingPartsAndAGoneVoiceMakeTheirStepsDoNothing) {
  PianoTouchScript* piano = Open();
  piano->Instrument2 = nullptr;
  piano->style = nullptr;
  piano->_guiskin = nullptr;
  piano->BackButton = nullptr;
  piano->WhiteKey = nullptr;
  Object::DestroyImmediate(piano->Sounds1[40]->gameObject());
  EXPECT_EQ(piano->Sounds1[40].get(), nullptr);  // the handle reads as absent
  piano->SelectInstrument(2);
  // Aims at the middle of two keys: 120 * 40 - 4032 + 60 = 828 for key 40, whose first voice is
  // gone, and 948 for key 41.
  Touches({{0, TouchPhase::Began, 120.0f * 40 - 4032 + 60, 900.0f}, {1, TouchPhase::Began, 120.0f * 41 - 4032 + 60, 900.0f}});
  EXPECT_TRUE(piano->playedSound[40]);
  EXPECT_TRUE(piano->playedSound[41]);
  EXPECT_FALSE(piano->Sounds2[41]->isPlaying());  // no clip to play
  Step(3);
  EXPECT_EQ(Textures("WhiteKey"), 0);
  // The removed picture and style cost no buttons: the five are still drawn.
  EXPECT_EQ(Drawn(GUIDraw::Kind::Button).size(), 5u);
  PressBack();  // the back button works without its picture or skin
  EXPECT_EQ(Shows(), 1);
}

}  // namespace
