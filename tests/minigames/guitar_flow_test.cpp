/*
 * Drives the guitar mini game with simulated keys, touches and immediate-mode buttons, from a
 * press on one string to the ways of leaving the scene. A test opens the scene through the
 * fixture, starts a song if it needs one, gives input, steps frames and then reads the game, the
 * player, the coins or the scene name. Values to compare, such as the coin count, have to be read
 * before the action under test. The input tests add a probe that copies the short-lived press
 * flags to the fixture in mid-frame, since a finished step has already cleared them.
 */
#include "engine/imgui/gui.h"
#include "minigames/guitar/end_of_song_menu.h"
#include "minigames/guitar/in_game_menu.h"
#include "minigames/little_game_control.h"
#include "tests/minigames/guitar_fixture.h"

#include <string>
#include <vector>

namespace {

// The cast to int drops fractions, so layouts compare as whole pixels, for example
// "150,176,500,60".
std::string Of(const Rect& r) {
  auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
  return n(r.x) + "," + n(r.y) + "," + n(r.width) + "," + n(r.height);
}

class GuitarFlowTest : public GuitarTest {
 protected:
  // Projects the button's world position with the main camera, so a finger lands on the string
  // wherever the camera puts it. The scene must be open, as camera and button come from it.
  Vector2 OnScreen(int string) {
    const Vector3 p = Camera::main()->WorldToScreenPoint(Button(string)->transform()->position());
    return Vector2(p.x, p.y);
  }
  // One call queues one phase of finger 0 and runs one frame, so a press and its release take two
  // calls.
  void Finger(TouchPhase phase, Vector2 at) {
    QueueTouch(0, phase, at.x, at.y);
    Step();
  }
  bool Held(int string) { return input->IsButtonPressed(string); }
  // After a finished step this flag is already cleared; JustSeen() holds its value from within the
  // frame, if the probe is installed.
  bool Just(int string) { return input->WasButtonJustPressed(string); }
  // The frame's just-pressed flags as the gameplay saw them, before the clearing.
  std::array<bool, 5> JustSeen() { return justSeen_; }
  GUISystem& Gui() { return world().System<GUISystem>(); }
  // Presses and releases the immediate-mode button showing `text`.
  void ClickGui(const std::string& text) {
    const GUIDraw* b = Gui().FindButton(text);
    // A missing button ends this helper only; the calling test carries on with its next line.
    ASSERT_NE(b, nullptr) << text;
    const float x = b->screen.x + b->screen.width / 2.0f;
    // The drawn rectangle measures y from the top and touches measure it from the bottom, hence
    // the flip: a button at y 176, 60 high, on a 480 high screen is touched at 480 - 206 = 274.
    const float y = static_cast<float>(Screen::height()) - (b->screen.y + b->screen.height / 2.0f);
    QueueTouch(0, TouchPhase::Began, x, y);
    Step();
    QueueTouch(0, TouchPhase::Ended, x, y);
    Step();
  }
  std::array<bool, 5> justSeen_{};
};

// The just-pressed flags last only until ControlInput's LateUpdate; the tests read them through this probe,
// which runs after the input and before the clearing.
class JustPressedProbe : public Behaviour {
 public:
  ControlInput* input = nullptr;
  std::array<bool, 5>* out = nullptr;
  void Update() override {
    for (int i = 0; i < 5; ++i) (*out)[i] = input->WasButtonJustPressed(i);
  }
};

class GuitarInputTest : public GuitarFlowTest {
 protected:
  // The probe is made after Open(), as input must be set by then. Both pointers are filled in
  // before the next step, because the probe's Update follows them without a check.
  void OpenWithProbe() {
    Open();
    auto* probe = GameObject::Create("probe")->AddComponent<JustPressedProbe>();
    probe->input = input;
    probe->out = &justSeen_;
  }
  void Key(KeyCode k, bool down) {
    if (down) KeyDown(k);
    else KeyUp(k);
  }
};

TEST_F(GuitarInputTest, AThirdKeyIsRefusedUntilAStringIsLetGoThenPressedInThatFrame) {
  OpenWithProbe();
  KeyDown(KeyCode::A);
  KeyDown(KeyCode::S);
  Step();
  EXPECT_TRUE(Held(0) && Held(1));
  EXPECT_TRUE(JustSeen()[0] && JustSeen()[1]);
  EXPECT_FALSE(Just(0));  // cleared after the frame's gameplay
  // D goes down once and stays down. It is refused for three frames while A and S take both
  // places, then counts as pressed in the frame that lets A go, without a second key press.
  KeyDown(KeyCode::D);
  Step(3);
  EXPECT_FALSE(Held(2));
  EXPECT_EQ(input->GetNumButtonsPressed(), 2);
  KeyUp(KeyCode::A);
  Step();
  EXPECT_FALSE(Held(0));
  EXPECT_TRUE(Held(2));
  EXPECT_TRUE(JustSeen()[2]);
  EXPECT_FALSE(JustSeen()[1]);
}

TEST_F(GuitarInputTest, AHeldStringRaisesItsPaddleAndLightsUp) {
  OpenWithProbe();
  auto paddleY = [&](int s) { return Part(s, "Paddle")->transform()->position().y; };
  auto lit = [&](int s) { return Part(s, "Light")->GetComponent<Light>()->enabled(); };
  EXPECT_FLOAT_EQ(paddleY(3), -0.06f);
  EXPECT_FALSE(lit(3));
  KeyDown(KeyCode::F);
  Step();
  EXPECT_FLOAT_EQ(paddleY(3), 0.16f);
  EXPECT_TRUE(lit(3));
  EXPECT_FLOAT_EQ(Part(3, "Paddle")->transform()->position().x, 1.0f);
  KeyUp(KeyCode::F);
  Step();
  EXPECT_FLOAT_EQ(paddleY(3), -0.06f);
  EXPECT_FALSE(lit(3));
}

TEST_F(GuitarInputTest, ATouchPressesFromItsSecondFrameAndASlideSwapsStringsInOneFrame) {
  OpenWithProbe();
  Finger(TouchPhase::Began, OnScreen(0));
  EXPECT_FALSE(Held(0));
  Finger(TouchPhase::Stationary, OnScreen(0));
  EXPECT_TRUE(Held(0));
  EXPECT_TRUE(JustSeen()[0]);
  Finger(TouchPhase::Stationary, OnScreen(0));
  EXPECT_FALSE(JustSeen()[0]);
  // The slide lets string 0 go and presses string 1 in the same frame, so string 1 gets a fresh
  // press although the finger never lifted.
  Finger(TouchPhase::Moved, OnScreen(1));
  EXPECT_FALSE(Held(0));
  EXPECT_TRUE(Held(1));
  EXPECT_TRUE(JustSeen()[1]);
  Finger(TouchPhase::Ended, OnScreen(1));
  EXPECT_FALSE(Held(1));
}

// A key held with no touch stays pressed; a key and a touch on one string press it once.
TEST_F(GuitarInputTest, KeysAndTouchesCombinePerString) {
  OpenWithProbe();
  KeyDown(KeyCode::A);
  int presses = 0;
  for (int i = 0; i < 10; ++i) {
    Step();
    presses += JustSeen()[0] ? 1 : 0;
    EXPECT_TRUE(Held(0));
  }
  EXPECT_EQ(presses, 1);
  // The finger joins a string that the key already holds, so neither its arrival nor the key's
  // release below may count as a new press. The string is let go when the last of the two ends.
  Finger(TouchPhase::Began, OnScreen(0));
  for (int i = 0; i < 3; ++i) {
    Finger(TouchPhase::Stationary, OnScreen(0));
    EXPECT_FALSE(JustSeen()[0]);
  }
  KeyUp(KeyCode::A);
  Finger(TouchPhase::Stationary, OnScreen(0));
  EXPECT_TRUE(Held(0));  // the finger still holds it
  EXPECT_FALSE(JustSeen()[0]);
  Finger(TouchPhase::Ended, OnScreen(0));
  EXPECT_FALSE(Held(0));
}

// A button whose colour differs from the game's takes it to its parts and hides its key label; the others
// are left as they are.
TEST_F(GuitarFlowTest, StringColoursAtStart) {
  MakePersistentManagers();
  Step(3);
  // Loading and stepping by hand leaves a gap before the scene's first step, in which the button's
  // colour can still be changed.
  world().LoadSceneNow("MusicGame");
  const Color violet(0.5f, 0.0f, 1.0f);
  // Object names count the strings from 1 and the arrays from 0, so StringButton3 goes with
  // Colors[2].
  GameObject* changed = GameObject::Find("StringButton3");
  changed->GetComponent<StringButton>()->Color = violet;
  Step();
  game = Find<GuitarGameplay>();
  auto part = [](GameObject* b, const char* name) { return b->transform()->Find(name)->gameObject(); };
  auto material = [&](GameObject* b, const char* name) {
    return part(b, name)->GetComponent<Renderer>()->sharedMaterial()->color();
  };
  EXPECT_EQ(game->Colors[2], violet);
  EXPECT_EQ(game->GetColor(2), violet);
  EXPECT_EQ(material(changed, "Paddle"), violet);
  EXPECT_EQ(material(changed, "Socket"), violet);
  EXPECT_EQ(part(changed, "Light")->GetComponent<Light>()->color(), violet);
  EXPECT_FALSE(part(changed, "KeyCode Label")->GetComponent<Renderer>()->enabled());
  GameObject* same = GameObject::Find("StringButton2");
  EXPECT_EQ(game->Colors[1], same->GetComponent<StringButton>()->Color);
  EXPECT_TRUE(part(same, "KeyCode Label")->GetComponent<Renderer>()->enabled());
  EXPECT_NE(material(same, "Paddle"), violet);

  // Notes take their string's colour.
  game->Playlist = {MakeSong({{10.0f, 2, 0.0f}, {10.0f, 1, 0.0f}})};
  // The playlist must be filled before this call, which builds the notes from its first entry.
  // Note 0 lies on the violet string 2, note 1 on the unchanged string 1.
  Find<MainMenu>()->PlayStartGame();
  EXPECT_EQ(game->NoteObjects[0]->GetComponent<Renderer>()->material()->color(), violet);
  EXPECT_EQ(game->NoteObjects[1]->GetComponent<Renderer>()->material()->color(), game->Colors[1]);
}

TEST_F(GuitarFlowTest, TheSceneRunsInLandscapeAndLeavingRestoresPortrait) {
  Open();
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_EQ(Screen::height(), 480);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  for (int s = 0; s < 5; ++s) {  // every string button is on the landscape screen
    const Vector2 p = OnScreen(s);
    EXPECT_TRUE(p.x > 0 && p.x < 800 && p.y > 0 && p.y < 480) << s;
  }
  Enter("SelectLittleGameScene");
  EXPECT_EQ(Screen::width(), 480);
  EXPECT_EQ(Screen::height(), 800);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

TEST_F(GuitarFlowTest, PauseMenuLayoutAndResumeGoesOnWhereTheMusicPaused) {
  Open();
  Play(MakeSong({}, 20.0f));
  Advance(2.0f);
  InGameMenu* pause = Find<InGameMenu>();
  pause->ShowMenu();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(player->source()->isPaused());
  const float paused = player->source()->time();
  // The menu's buttons can be looked up once a frame has drawn them.
  Step();
  const GUIDraw* resume = Gui().FindButton("Resume");
  const GUIDraw* back = Gui().FindButton("Back");
  ASSERT_TRUE(resume && back);
  EXPECT_EQ(Of(resume->screen), "150,176,500,60");
  EXPECT_EQ(Of(back->screen), "150,240,500,60");
  Advance(1.0f);
  EXPECT_FLOAT_EQ(player->source()->time(), paused);
  ClickGui("Resume");
  EXPECT_FALSE(pause->isVisible);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_FLOAT_EQ(player->source()->time(), paused);  // the button acts after this frame's sound
  EXPECT_FLOAT_EQ(player->SmoothAudioTime, paused);
  // One frame on, music and clock have both moved by kDt, with no jump for the second spent in the
  // menu.
  Step();
  EXPECT_NEAR(player->source()->time(), paused + kDt, 1e-4f);
  EXPECT_NEAR(player->SmoothAudioTime, paused + kDt, 1e-4f);
  EXPECT_EQ(Gui().FindButton("Resume"), nullptr);
}

TEST_F(GuitarFlowTest, BackPaysTheFlatAmountOnceAndGoesHome) {
  Open();
  Play(MakeSong({}, 20.0f));
  int coins = Coins();
  Find<InGameMenu>()->ShowMenu();
  Step();
  ClickGui("Back");
  EXPECT_EQ(Scene(), "InDoorScene");
  EXPECT_EQ(Coins(), coins + LittleGameControl::kCoins);
  EXPECT_EQ(Shows(), 0);

  // Every way out shares one latch: a second Back, the control's own exit, the exit button.
  Open();
  coins = Coins();
  // Four requests in one frame: the first takes the latch, so the flat amount is added once and
  // the exit button cannot send the player elsewhere than home.
  menu->ExitByLittleGameControl();
  menu->ExitByLittleGameControl();
  LittleGameControl::instance->get()->ExitLittleGame();
  menu->EndLittleGame();
  Step();
  EXPECT_EQ(Scene(), "InDoorScene");
  EXPECT_EQ(Coins(), coins + LittleGameControl::kCoins);

  // Back after the exit button, while its interstitial shows: nothing.
  Open();
  KeepInterstitialsOpen();
  coins = Coins();
  // Here the exit button takes the latch first, so the Back that follows neither pays nor changes
  // the target, and closing the interstitial leads to the selection scene.
  menu->EndLittleGame();
  menu->ExitByLittleGameControl();
  Step();
  CloseInterstitial();
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
  EXPECT_EQ(Coins(), coins);
}

TEST_F(GuitarFlowTest, EndMenuButtonsAndRePlayPaysOnlyThatPlay) {
  Open();
  std::vector<Note> notes;
  for (int i = 0; i < 6; ++i) notes.push_back({4.0f + static_cast<float>(i), 0, 0.0f});
  Play(MakeSong(notes, 8.0f));
  const int coins = Coins();
  // A press one beat before a note's time falls in the hit zone, so the note at beat 4 is struck
  // at beat 3. Coins begin with the fifth hit: six hits earn 2.
  for (int i = 0; i < 6; ++i) PressAt(0, 3.0f + static_cast<float>(i));
  Advance(6.0f);
  ASSERT_FALSE(player->IsPlaying());
  EXPECT_EQ(Coins(), coins + 2);

  auto* end = Find<EndOfSongMenu>();
  end->ShowMenu();
  Step();
  const GUIDraw* replay = Gui().FindButton("RePlay");
  const GUIDraw* back = Gui().FindButton("Back");
  ASSERT_TRUE(replay && back);
  EXPECT_EQ(Of(replay->screen), "150,220,500,90");
  EXPECT_EQ(back->screen.height, 90.0f);
  EXPECT_EQ(replay->fontSize, 40);
  EXPECT_EQ(back->fontSize, 40);
  ClickGui("RePlay");
  EXPECT_FALSE(end->isVisible);
  EXPECT_EQ(game->Score, 0.0f);
  EXPECT_EQ(game->coin_num, 0);
  // Waits up to 600 frames for the music, so the test does not depend on the exact length of the
  // countdown.
  for (int i = 0; i < 600 && !player->IsPlaying(); ++i) Step();
  EXPECT_NEAR(Beat(), 0.0f, 0.05f);  // from the start
  for (int i = 0; i < 5; ++i) PressAt(0, 3.0f + static_cast<float>(i));
  Advance(6.0f);
  EXPECT_FALSE(player->IsPlaying());
  // The replay strikes five of its six notes and earns 1; coins carried over from the first play
  // would make this larger.
  EXPECT_EQ(Coins(), coins + 2 + 1);
}

TEST_F(GuitarFlowTest, EndLittleGameTwiceShowsOneInterstitialAndLeavesAtItsClose) {
  Open();
  KeepInterstitialsOpen();
  const int coins = Coins();
  menu->EndLittleGame();
  menu->EndLittleGame();
  // The restart comes after the exit has begun and must change nothing: the game scene stays until
  // the interstitial closes, and the selection scene follows.
  menu->RestartGame();
  Step(2);
  EXPECT_EQ(Shows(), 1);
  EXPECT_EQ(Scene(), "MusicGame");
  CloseInterstitial();
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Shows(), 1);
}

TEST_F(GuitarFlowTest, HeldEscapeLeavesUnpaidWithoutAnInterstitial) {
  Open();
  std::vector<Note> notes;
  for (int i = 0; i < 8; ++i) notes.push_back({4.0f + static_cast<float>(i), 0, 0.0f});
  Play(MakeSong(notes, 20.0f));
  for (int i = 0; i < 8; ++i) PressAt(0, 3.0f + static_cast<float>(i));
  // Eight hits are worth 4 coins, so the unchanged total below means that leaving drops earned
  // coins, not that there were none to pay.
  ASSERT_EQ(game->coin_num, 4);
  const int coins = Coins();
  KeyDown(KeyCode::Escape);
  Step(3);
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
  // Escape is still down in the selection scene, where it must bring neither coins nor an
  // interstitial.
  Step(3);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Shows(), 0);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sound_Game"), 0.0f);
}

TEST_F(GuitarFlowTest, RestartReloadsTheSceneUnpaid) {
  Open();
  Play(MakeSong({}, 20.0f));
  const int coins = Coins();
  menu->RestartGame();
  Step();
  EXPECT_EQ(Scene(), "MusicGame");
  EXPECT_TRUE(GameObject::Find("play_panel"));
  EXPECT_EQ(Coins(), coins);
}

TEST_F(GuitarFlowTest, PlayStartsTheFirstEntryOnceAndANewBuildReplacesTheNotes) {
  Open();
  auto first = MakeSong({{8.0f, 0, 0.0f}, {9.0f, 1, 1.0f}}, 8.0f);
  auto second = MakeSong({{8.0f, 4, 0.0f}}, 30.0f);
  game->Playlist = {first, second};
  menu->PlayStartGame();
  EXPECT_FALSE(GameObject::Find("play_panel"));
  EXPECT_EQ(player->Song, first);
  ASSERT_EQ(game->NoteObjects.size(), 2u);
  // A handle reads as null once its object is destroyed, so it tells notes that are really gone
  // from notes merely taken off the list.
  const Handle<GameObject> old = game->NoteObjects[1];
  Step();
  ASSERT_TRUE(game->StartPlaying(0));
  Step();
  EXPECT_FALSE(old.get());
  EXPECT_EQ(game->NoteObjects.size(), 2u);
  // One countdown: the clock starts once, 2.25 s in, and the song ends once.
  int starts = 0;
  bool was = false;
  const int coins = Coins();
  // 720 frames make 12 s, more than the 2.25 s countdown and the 8 s song together. A countdown
  // left over from the first start would show up as a second change from silent to playing.
  for (int i = 0; i < 60 * 12; ++i) {
    Step();
    if (player->IsPlaying() && !was) ++starts;
    was = player->IsPlaying();
  }
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Coins(), coins);
  EXPECT_TRUE(GameObject::Find("finished_panel"));
}

// Content the game cannot play: an error, and the play button does nothing.
TEST_F(GuitarFlowTest, BadSongsAreRefused) {
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<SongData>> playlist;
    const char* error;
  };
  auto silent = MakeSong({{4.0f, 0, 0.0f}});
  silent->BackgroundTrack = nullptr;
  std::vector<Case> cases = {
      {"empty", {}, "GuitarGameplay: the playlist has no song 0"},
      {"null", {nullptr}, "GuitarGameplay: the playlist has no song 0"},
      {"no music", {silent}, "GuitarGameplay: the song 'Test' has no music"},
      {"string 5", {MakeSong({{4.0f, 0, 0.0f}, {5.0f, 5, 0.0f}})},
       "GuitarGameplay: the song 'Test' has a note on string 5"},
      {"string -1", {MakeSong({{4.0f, -1, 0.0f}})}, "GuitarGameplay: the song 'Test' has a note on string -1"},
  };
  // Strings run from 0 to 4, so 5 and -1 lie just outside. The "string 5" song begins with a
  // playable note, yet no note object may exist afterwards: a song is refused as a whole.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    game->Playlist = c.playlist;
    menu->PlayStartGame();
    EXPECT_TRUE(Logged(LogLevel::Error, c.error));
    EXPECT_TRUE(GameObject::Find("play_panel"));
    EXPECT_TRUE(game->NoteObjects.empty());
    // Three seconds outlast the 2.25 s countdown, so a song that had been started after all would
    // be playing by now.
    Advance(3.0f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Label(game->TimeText)->text(), "");
  }
}

}  // namespace
