/*
 * Plays the jump game with scripted taps and frame steps and checks jumping, landing, falling, the
 * camera, scoring, gold, sounds and the ways out of a visit. A typical test visits the scene
 * without moving rows, places planes where the jumps will land, starts play, then taps and steps
 * until the jump is over. The score, coin and sound managers outlive scene loads, so they are
 * reached through Instance and the coins can carry over from one load to the next. Preferences a
 * test depends on are written before its visit.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "minigames/jump/camera_controller.h"
#include "minigames/jump/coin_manager.h"
#include "minigames/jump/first_plane_controller.h"
#include "minigames/jump/gold_controller.h"
#include "minigames/jump/plane_controller.h"
#include "minigames/jump/score_manager.h"
#include "minigames/jump/sound_manager.h"
#include "tests/minigames/jump_fixture.h"

#include <string>
#include <vector>

namespace {

class JumpPlayerTest : public JumpTest {
 protected:
  static Tarvel::ScoreManager* Score() { return Tarvel::ScoreManager::Instance->get(); }
  static Tarvel::CoinManager* Gold() { return Tarvel::CoinManager::Instance->get(); }
  static Tarvel::SoundManager* Sounds() { return Tarvel::SoundManager::Instance->get(); }
  static AudioSource* Source() { return Sounds()->GetComponent<AudioSource>(); }
  static std::string Text(const Handle<UILabel>& label) { return label->text(); }
  // Planes standing still in line ahead of the start plane, one a jump.
  static void PlanesAhead(const std::vector<std::string>& prefabs) {
    // One jump covers 3 units, so the first prefab lies at z 3, the second at 6 and so on; the
    // start plane itself is at 0.
    for (std::size_t i = 0; i < prefabs.size(); ++i) Place(prefabs[i], Vector3(0.0f, 0.0f, 3.0f * static_cast<float>(i + 1)));
  }
  // Taps where the widget camera sees the named widget.
  void TapWidget(const std::string& name) {
    const Camera* ui = GameObject::FindWithTag("UICamera")->GetComponent<Camera>();
    // Tap takes screen coordinates, so the widget's world position is projected through the camera
    // that draws the widgets, not the game's own.
    const Vector3 p = ui->WorldToScreenPoint(GameObject::Find(name)->transform()->position());
    Tap(p.x, p.y);
  }
  // Runs until the current jump's landing ray has been cast.
  void UntilLanded() {
    // A landing makes the plane the player's parent and a miss sets playerHasFallen; 60 frames is
    // the limit if neither happens. A parent left from an earlier landing would end the loop at
    // once, so call this with the jump already under way.
    for (int i = 0; i < 60 && !Player()->transform()->parent() && !Manager()->playerHasFallen; ++i) Step();
  }
};

TEST_F(JumpPlayerTest, LandingsScoreByPlaneTypeAndAMissFalls) {
  // With no rows the placed planes are the only ones to land on, which makes the score
  // predictable.
  Visit({.rows = 0});
  PlanesAhead({"PlaneOne", "PlaneTwo", "PlaneThree"});
  Play();
  EXPECT_NEAR(Player()->transform()->position().y, 0.1f, 1e-3f);  // dropped onto the start plane
  for (int i = 0; i < 3; ++i) JumpAndSettle();
  // Planes of type one, two and three give 1 + 2 + 3 points.
  EXPECT_EQ(Score()->Score(), 6);
  EXPECT_EQ(Player()->count, 3);
  EXPECT_EQ(Player()->transform()->parent()->gameObject()->GetComponentInParent<PlaneController>()->type,
            PlaneType::Three);
  EXPECT_FALSE(Manager()->gameOver);

  // The fourth jump comes down at z 12, where there is no plane. The miss itself marks the fall
  // and hands the body to physics; gameOver follows one frame later, and the score keeps its 6.
  JumpAndSettle();
  EXPECT_TRUE(Manager()->playerHasFallen);
  EXPECT_FALSE(Player()->GetComponent<Rigidbody>()->isKinematic());
  Step();
  EXPECT_TRUE(Manager()->gameOver);
  EXPECT_EQ(Score()->Score(), 6);
  Advance(1.0f);
  EXPECT_LT(Player()->transform()->position().y, -3.0f);
  // The fall goes straight down at 10 units a second, with no forward speed left over from the
  // jump.
  EXPECT_EQ(Player()->GetComponent<Rigidbody>()->velocity(), Vector3(0.0f, -10.0f, 0.0f));
}

TEST_F(JumpPlayerTest, TheLandingRayHoldsOnlyToPlanes) {
  struct Case {
    const char* what;
    bool lands;
  };
  for (const Case c : {Case{"plane", true}, Case{"gold", false}, Case{"untagged plane", false}}) {
    SCOPED_TRACE(c.what);
    Visit({.rows = 0});
    const std::string what = c.what;
    if (what == "gold") {
      Place("GoldPickup", Vector3(0.0f, -1.0f, 3.0f));  // under the ray, clear of the player's body
    } else {
      GameObject* plane = Place("PlaneOne", Vector3(0.0f, 0.0f, 3.0f));
      // Only the tag of the collider's object is taken away. The collider and the PlaneController
      // stay, so the fall shows that the ray goes by the tag.
      if (what == "untagged plane") plane->transform()->Find("Collider")->gameObject()->SetTag("Untagged");
    }
    Play();
    JumpAndSettle();
    EXPECT_EQ(Manager()->playerHasFallen, !c.lands);
    // Every case makes a new visit, and the 1 point of the first case must not show up in the
    // later ones.
    EXPECT_EQ(Score()->Score(), c.lands ? 1 : 0);
    // In the gold case the ray meets the pickup without collecting it.
    EXPECT_EQ(Gold()->Coins(), 0);
  }
}

TEST_F(JumpPlayerTest, TapsJumpOnlyOncePlayedInTheClearAndNotMidJump) {
  Visit({.rows = 0});
  PlanesAhead({"PlaneOne", "PlaneOne", "PlaneOne"});
  Advance(1.2f);
  TapScreen();  // before play
  UI()->HandlePlayButton();
  // Taps count from 1.3 s after play: this one comes at 1.2 s and is ignored, while the one after
  // the next 0.15 s, at about 1.35 s, jumps.
  Advance(1.2f);
  TapScreen();  // before play + 1.3 s
  EXPECT_EQ(Player()->count, 0);
  Advance(0.15f);
  TapScreen();
  EXPECT_EQ(Player()->count, 1);
  Advance(0.1f);
  TapScreen();  // the same jump
  EXPECT_EQ(Player()->count, 1);
  UntilLanded();
  // The bounce is timed from here until isTouched clears. Its two halves make 0.14 s, and the
  // margin of 2.5 frames, about 0.04 s, leaves room for each half running on to the end of a
  // frame.
  const int landed = Time::frameCount();
  TapScreen();  // in the landing's bounce
  EXPECT_EQ(Player()->count, 1);
  while (Player()->isTouched) Step();
  // Two halves of 0.07 s, each ending in the first frame past it.
  EXPECT_NEAR(static_cast<float>(Time::frameCount() - landed) / 60.0f, 0.14f, 2.5f / 60.0f);

  // With the button disabled the tap cannot press it, so the count stays at 1 because a widget
  // lies under the finger and not because of anything the button does.
  GameObject::Find("GameMainClose")->GetComponent<UIButton>()->SetEnabled(false);
  TapWidget("GameMainClose");  // over a widget
  EXPECT_EQ(Player()->count, 1);
  TapScreen();
  EXPECT_EQ(Player()->count, 2);
  JumpAndSettle();
  // The player has landed and could jump again, so game over is all that holds the last tap back.
  Manager()->SetGameOver();
  TapScreen();
  EXPECT_EQ(Player()->count, 2);
}

TEST_F(JumpPlayerTest, LeavingTheCamerasViewEndsTheGameThoughTheWidgetCameraLooksThere) {
  Visit({.rows = 0});
  Play();
  Transform* body = Player()->transform()->Find("Model/Body");
  ASSERT_NE(body, nullptr);
  // A handle can still be asked about the object after its destruction, which the raw pointer
  // cannot.
  const Handle<Transform> gone(body);
  Step();
  EXPECT_FALSE(Manager()->gameOver);
  // Behind the game's camera, straight ahead of the widget camera, which sees the widgets' layer alone.
  Player()->GetComponent<Rigidbody>()->SetIsKinematic(true);
  Player()->transform()->SetPosition(Vector3(0.0f, 0.0f, -50.0f));
  Step();
  // Leaving the view takes two frames to end the game: the first sets the flag, the second turns
  // it into game over.
  EXPECT_TRUE(Manager()->playerBecameInvisible);
  Step();
  EXPECT_TRUE(Manager()->gameOver);
  EXPECT_FALSE(Manager()->freezeAllMovement);  // not a fall
  // The body goes about one second after game over: it is still there at 0.9 s and gone at 1.05 s.
  // The player's own object stays.
  Advance(0.9f);
  EXPECT_TRUE(gone.alive());
  Advance(0.15f);
  EXPECT_FALSE(gone.alive());
  EXPECT_NE(Player(), nullptr);
}

TEST_F(JumpPlayerTest, TheStartPlaneFliesInAfterPlayAndSlidesAwayAfterTheFirstJump) {
  Visit({.rows = 0});
  PlanesAhead({"PlaneOne"});
  const Handle<Transform> start(Find<FirstPlaneController>()->transform());
  EXPECT_EQ(start->position(), Vector3(0.0f, 0.0f, -20.0f));
  Advance(1.2f);
  EXPECT_EQ(start->position().z, -20.0f);
  UI()->HandlePlayButton();
  // The plane covers 20 units in half a second, 40 a second, so 15 frames bring it to about -10;
  // the tolerance of 0.7 is roughly one frame's travel. After 31 frames the half second is over
  // and it rests exactly at the origin.
  Step(15);
  EXPECT_NEAR(start->position().z, -10.0f, 0.7f);
  Step(16);
  EXPECT_EQ(start->position(), Vector3::zero());
  Advance(1.0f);
  TapScreen();
  // The slide begins around half a second after the jump: not yet at 0.45 s, but under way 0.1 s
  // later.
  Advance(0.45f);
  EXPECT_EQ(start->position().z, 0.0f);
  Advance(0.1f);
  const float z = start->position().z;
  EXPECT_LT(z, 0.0f);
  Step(10);
  // It moves back at 15 units a second, which is 2.5 units in 10 frames.
  EXPECT_NEAR(start->position().z, z - 15.0f / 6.0f, 1e-3f);
  // Out of the camera's view it goes.
  for (int i = 0; i < 120 && start.alive(); ++i) Step();
  EXPECT_FALSE(start.alive());
}

TEST_F(JumpPlayerTest, TheCameraFollowsWithOneJumpOfSlack) {
  Visit({.rows = 0});
  Transform* camera = Find<CameraController>()->transform();
  Transform* player = Player()->transform();
  const float originalDeltaZ = camera->position().z - player->position().z;
  EXPECT_EQ(Find<CameraController>()->originalDeltaZ, originalDeltaZ);
  struct Case {
    float playerZ;
    float gap;  // what the camera closes over one frame, times the smoothed frame time
  };
  // The first number is how far the player is ahead of the place that keeps the original distance,
  // and the first 3 units of it are slack. At 6 the camera has 6 - 3 = 3 to close, at 3 nothing,
  // and at 1 it does not go backwards.
  for (const Case c : {Case{3.0f, 0.0f}, Case{6.0f, 3.0f}, Case{1.0f, 0.0f}}) {
    SCOPED_TRACE(c.playerZ);
    const float before = camera->position().z;
    player->SetPosition(Vector3(0.0f, 15.0f, before - originalDeltaZ + c.playerZ));
    Step();
    EXPECT_NEAR(camera->position().z, before + c.gap * Time::smoothDeltaTime(), 1e-5f);
  }
  Manager()->SetGameOver();
  const float over = camera->position().z;
  // The player is now 11 units ahead, 8 past the slack, so a camera still following would move.
  player->SetPosition(player->position() + Vector3(0.0f, 0.0f, 10.0f));
  Step();
  EXPECT_EQ(camera->position().z, over);
}

TEST_F(JumpPlayerTest, ABetterBestIsStoredAtItsLanding) {
  // The stored best of 2 is beaten by a single landing on a plane worth 3.
  PlayerPrefs::SetInt("HIGHSCORE", 2);
  Visit({.rows = 0});
  PlanesAhead({"PlaneThree"});
  Play();
  EXPECT_EQ(Score()->HighScore(), 2);
  TapScreen();
  UntilLanded();
  // The new best is written while the game is still running; no game over is needed for it to be
  // kept.
  EXPECT_EQ(PlayerPrefs::GetInt("HIGHSCORE"), 3);
  EXPECT_TRUE(Score()->HasNewHighScore());
  Step();
  EXPECT_EQ(Text(UI()->bestScore), "3");
  EXPECT_EQ(Text(UI()->score), "3");
}

TEST_F(JumpPlayerTest, GoldIsPickedUpOnceWithItsEffect) {
  Visit({.rows = 0});
  Play();
  // The pickup hangs over the origin, where the player stands, at the same 1.9 units of height at
  // which planes carry their gold.
  GameObject* gold = Place("GoldPickup", Vector3(0.0f, 1.9f, 0.0f));
  const Handle<GameObject> gone(gold);
  const int plays = Source()->oneShotCount();
  Step(3);
  EXPECT_FALSE(gone.alive());
  EXPECT_EQ(Gold()->Coins(), 1);
  EXPECT_EQ(Text(UI()->gold), "1");
  // Three frames have passed, yet only one sound and one coin were added, so an overlap lasting
  // several frames does not count again.
  EXPECT_EQ(Source()->oneShotCount(), plays + 1);
  EXPECT_EQ(Source()->lastOneShot(), "hitItem");
  auto* effect = Player()->GetComponentInChildren<ParticleSystem>();
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_NEAR(Vector3::Distance(effect->transform()->position(), Vector3(0.0f, 1.9f, 0.0f)), 0.0f, 1e-5f);
  const Handle<GameObject> sparkle(effect->gameObject());
  Advance(1.05f);
  EXPECT_FALSE(sparkle.alive());
}

TEST_F(JumpPlayerTest, PlanesCarryGoldByTheFrequency) {
  Visit({.gold = 1.0f});
  Step(3);
  const std::vector<PlaneController*> planes = FindObjectsOfType<PlaneController>();
  ASSERT_FALSE(planes.empty());
  int started = 0;
  for (PlaneController* p : planes) {
    if (!p->started()) continue;  // made this frame: its gold comes when it starts
    ++started;
    auto* gold = p->GetComponentInChildren<GoldController>();
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->transform()->position(), p->transform()->position() + Vector3(0.0f, 1.9f, 0.0f));
  }
  // Planes that have not started are skipped above, so this makes sure that enough of them were
  // really checked.
  EXPECT_GT(started, 10);
}

TEST_F(JumpPlayerTest, RestartPaysTheGoldOnceAndTheNextRunWaitsForPlayAtZero) {
  Visit();
  Play();
  Gold()->AddCoins(4);
  // The purse outside the game is read before the restart. The 4 coins of the run move into it
  // during the call itself, before the scene reloads, and leave the run's count at 0.
  const int purse = Coins();
  UI()->GameMainRestart();
  EXPECT_EQ(Coins(), purse + 4);
  EXPECT_EQ(Gold()->Coins(), 0);
  UI()->GameMainRestart();  // the visit's way out is taken: nothing more is paid or loaded
  UI()->BackTOSelectGameScene();
  UI()->OpenCharacters();
  EXPECT_EQ(Shows(), 0);
  const Handle<UIManager> before(UI());
  Advance(0.15f);
  EXPECT_TRUE(before.alive());  // the reload waits 0.2 s
  Advance(0.1f);
  EXPECT_EQ(Scene(), "GameJump");
  EXPECT_FALSE(before.alive());
  EXPECT_EQ(Coins(), purse + 4);
  EXPECT_EQ(Gold()->Coins(), 0);
  EXPECT_EQ(Score()->Score(), 0);
  EXPECT_TRUE(UIManager::firstLoad);
  // Three seconds are well past the 1.3 s that taps wait after play, so touches still being off
  // means that the reload did not start play by itself.
  Advance(3.0f);
  EXPECT_TRUE(Player()->touchDisable);  // waiting for play again
  EXPECT_TRUE(Shown(UI()->panelpause));

  // A new visit has a way out of its own.
  Gold()->AddCoins(1);
  UI()->GameMainRestart();
  EXPECT_EQ(Coins(), purse + 5);
}

TEST_F(JumpPlayerTest, CloseShowsTheGameOverPanelASecondLaterAndPaysOnlyOnTheWayOut) {
  Visit();
  Play();
  Gold()->AddCoins(3);
  const int purse = Coins();
  // Closing ends the game at once but leaves the 3 coins with the run. The panel is still hidden
  // at 0.95 s and up by 1.05 s.
  UI()->GameMainClose();
  EXPECT_TRUE(Manager()->gameOver);
  Advance(0.95f);
  EXPECT_FALSE(Shown(UI()->panelgameover));
  Advance(0.1f);
  EXPECT_TRUE(Shown(UI()->panelgameover));
  EXPECT_FALSE(Shown(UI()->panelmain));
  EXPECT_EQ(Text(UI()->youcoin), "3");
  EXPECT_EQ(Text(UI()->youscore), "0");
  EXPECT_FALSE(Manager()->freezeAllMovement);  // not a fall
  EXPECT_EQ(Coins(), purse);

  // While the interstitial stays open, the way out is held up: two presses give one show, and
  // three frames later nothing is paid. Closing it brings both the payment and the scene change.
  KeepInterstitialsOpen();
  UI()->BackTOSelectGameScene();
  UI()->BackTOSelectGameScene();
  EXPECT_EQ(Shows(), 1);
  Step(3);
  EXPECT_EQ(Coins(), purse);
  CloseInterstitial();
  Step();
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
  EXPECT_EQ(Coins(), purse + 3);
}

TEST_F(JumpPlayerTest, APlayOfASoundIsSkippedPastSevenAndTheNthPlaysAtOneNth) {
  Visit();
  Tarvel::SoundManager* s = Sounds();
  const int before = Source()->oneShotCount();
  // The scale falls as 1, 0.5, 0.33 and so on down to 1/7. The eighth play is dropped, adding
  // neither a one-shot nor to the count, which stays at 7.
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    s->PlaySound(s->jump, true, 1.0f);
    EXPECT_EQ(Source()->oneShotCount(), before + std::min(n, 7));
    if (n <= 7) {
      EXPECT_FLOAT_EQ(Source()->lastOneShotScale(), 1.0f / static_cast<float>(n));
    }
  }
  EXPECT_EQ(s->jump.simultaneousPlayCount, 7);
  s->PlaySound(s->hitItem, false, 0.5f);  // another sound keeps its own count, unscaled
  EXPECT_FLOAT_EQ(Source()->lastOneShotScale(), 0.5f);
  // Each play is counted for 0.7 of its clip's length; the extra 0.02 s is a little more than one
  // frame.
  Advance(0.7f * s->jump.clip->length() + 0.02f);
  EXPECT_EQ(s->jump.simultaneousPlayCount, 0);

  // A reload in the middle of the wait: the kept manager still counts its plays down.
  s->PlaySound(s->jump, true, 1.0f);
  EXPECT_FLOAT_EQ(Source()->lastOneShotScale(), 1.0f);
  Enter("GameJump");
  EXPECT_EQ(Sounds(), s);
  Advance(0.7f * s->jump.clip->length());
  EXPECT_EQ(s->jump.simultaneousPlayCount, 0);
}

TEST_F(JumpPlayerTest, TheStoredMuteSilencesTheSourceAndToggles) {
  PlayerPrefs::SetInt("MutePreference", 1);
  Visit();
  EXPECT_TRUE(Source()->mute());
  std::vector<bool> told;
  struct Listener : Behaviour {
    std::vector<bool>* told = nullptr;
    void Heard(bool muted) { told->push_back(muted); }
  };
  auto* listener = GameObject::Create("Listener")->AddComponent<Listener>();
  listener->told = &told;
  Tarvel::SoundManager::MuteStatusChanged->Add(listener, &Listener::Heard);
  Sounds()->ToggleMute();
  EXPECT_FALSE(Source()->mute());
  // Sound on is stored as -1 and not as 0, so the value must be compared and not just tested for
  // being non-zero.
  EXPECT_EQ(PlayerPrefs::GetInt("MutePreference"), -1);
  Sounds()->ToggleMute();
  EXPECT_TRUE(Source()->mute());
  EXPECT_EQ(PlayerPrefs::GetInt("MutePreference"), 1);
  // The callback receives the state after the toggle: false when the sound comes back, true when
  // it is muted again.
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST_F(JumpPlayerTest, ALaterCopyOfAKeptManagerDestroysItsObject) {
  Visit();
  // The 5 coins mark the kept manager: a newly made copy would not hold them.
  Gold()->AddCoins(5);
  const Handle<Tarvel::ScoreManager> score(Score());
  const Handle<Tarvel::CoinManager> gold(Gold());
  const Handle<Tarvel::SoundManager> sound(Sounds());
  Enter("GameJump");
  Step();
  EXPECT_EQ(Score(), score.get());
  EXPECT_EQ(Gold(), gold.get());
  EXPECT_EQ(Sounds(), sound.get());
  for (const char* name : {"ScoreManager", "CoinManager", "SoundManager"}) {
    int copies = 0;
    // Counting objects by name finds a second copy even when Instance still points at the first.
    for (const auto& go : World::Current().objects()) copies += go->name() == name;
    EXPECT_EQ(copies, 1) << name;
  }
  EXPECT_EQ(Gold()->Coins(), 5);
}

}  // namespace
