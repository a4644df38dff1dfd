/*
 * Checks the timing and scoring rules of the guitar game against the beat, along with its song
 * data, practice song and stopwatch. The scene tests open the scene, hand a made-up song to the
 * player, press strings at chosen beats and compare counters, score, coins and visuals. MakeSong
 * defaults to 120 beats a minute, so a beat lasts half a second and 20 s hold 40 beats. Cases run
 * in a loop open the scene anew on each pass, which keeps one case's score and clock out of the
 * next.
 */
#include "content/audio/guitar_songs.h"
#include "engine/physics/collider.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "engine/widgets/ui_label.h"
#include "minigames/guitar/timer.h"
#include "tests/minigames/guitar_fixture.h"

#include <cmath>
#include <vector>

namespace {

// A note at beat 10: shown 6 beats ahead, struck only inside the zone, missed half a beat before its time.
TEST_F(GuitarTest, NoteTimelineAndHitZone) {
  Open();
  Play(MakeSong({{10.0f, 2, 0.0f}}));
  RunToBeat(3.9f);
  EXPECT_FALSE(NoteObject(0)->activeSelf());
  RunToBeat(4.0f + 1e-3f);
  EXPECT_TRUE(NoteObject(0)->activeSelf());
  EXPECT_TRUE(NoteRenderer(0)->enabled());
  EXPECT_NEAR(NoteZ(0), 18.33f, 0.02f);
  EXPECT_FLOAT_EQ(NoteObject(0)->transform()->position().x, 0.0f);

  // The neck's texture follows the beat.
  auto neck = GameObject::Find("GuitarGameplay/Guitar Neck")->GetComponent<Renderer>()->material();
  // The offset falls by 1 over 6 beats, the same stretch by which a note is shown ahead. At beat 4
  // it is 1 - 3.5 / 6, about 0.417.
  EXPECT_NEAR(neck->GetTextureOffset("_MainTex").y, 1.0f - (Beat() - 0.5f) / 6.0f, 1e-5f);

  struct Case {
    float before;  // beats before the note's time
    bool hit;
  } cases[] = {{1.27f, false}, {1.18f, true}, {1.0f, true}, {0.82f, true}, {0.76f, false}, {0.6f, false}};
  // The zone lies around one beat before the note's time, not around the time itself: for the note
  // at beat 10, presses at beats 8.82 and 9.18 hit, while those at 8.73 and 9.24 do not.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Open();
    Play(MakeSong({{10.0f, 2, 0.0f}}));
    PressAt(2, 10.0f - c.before);
    EXPECT_EQ(game->NumNotesHit, c.hit ? 1.0f : 0.0f);
    EXPECT_EQ(game->NumNotesMissed, 0.0f);  // a press out of the zone is no miss
    // A note not struck stays open until half a beat before its time, so the miss is counted
    // between these two checks.
    RunToBeat(9.5f - 0.01f);
    EXPECT_EQ(game->NumNotesMissed, 0.0f);
    RunToBeat(9.5f + 0.01f);
    EXPECT_EQ(game->NumNotesMissed, c.hit ? 0.0f : 1.0f);
  }
}

TEST_F(GuitarTest, TwoStringsHitInOneFrameWithOneMultiplierAndOnePressHitsTheEarlierNote) {
  Open();
  std::vector<Note> notes;
  for (int i = 0; i < 10; ++i) notes.push_back({4.0f + static_cast<float>(i), i % 5, 0.0f});
  notes.push_back({20.0f, 1, 0.0f});
  notes.push_back({20.0f, 3, 0.0f});
  notes.push_back({30.0f, 0, 0.0f});
  notes.push_back({30.2f, 0, 0.0f});
  Play(MakeSong(notes));
  for (int i = 0; i < 10; ++i) PressAt(i % 5, 3.0f + static_cast<float>(i));
  ASSERT_EQ(game->Score, 100.0f);

  // Hits 11 and 12 in one frame both take the multiplier of the frame before: 10 each, not 10 and 20.
  AtBeat(19.0f, [&] {
    KeyDown(kKeys[1]);
    KeyDown(kKeys[3]);
  });
  EXPECT_EQ(game->NumNotesHit, 12.0f);
  EXPECT_EQ(game->Score, 120.0f);
  KeyUp(kKeys[1]);
  KeyUp(kKeys[3]);
  Step();

  PressAt(0, 29.1f);  // both notes of string 0 are in the zone
  EXPECT_EQ(game->NumNotesHit, 13.0f);
  // The notes at 30.0 and 30.2 are 0.9 and 1.1 beats away, both within the zone. One press uses up
  // only the earlier, index 12; the other is missed at beat 29.7.
  EXPECT_FALSE(NoteRenderer(12)->enabled());
  EXPECT_TRUE(NoteRenderer(13)->enabled());
  EXPECT_EQ(game->Score, 140.0f);
  RunToBeat(29.71f);  // the later one goes by
  EXPECT_EQ(game->NumNotesMissed, 1.0f);
}

// The points of each hit in one long streak, and the coins.
TEST_F(GuitarTest, ScoringByStreak) {
  Open();
  std::vector<Note> notes;
  for (int i = 0; i < 95; ++i) notes.push_back({4.0f + static_cast<float>(i), i % 2, 0.0f});
  Play(MakeSong(notes, 120.0f));
  std::vector<float> points;
  std::vector<int> coins;
  for (int i = 0; i < 95; ++i) {
    const float before = game->Score;
    PressAt(i % 2, 3.0f + static_cast<float>(i));
    points.push_back(game->Score - before);
    coins.push_back(game->coin_num);
  }
  struct Band {
    int first, last;  // hits, from 1
    float points;
  } bands[] = {{1, 11, 10.0f}, {12, 21, 20.0f}, {22, 31, 30.0f}, {82, 91, 90.0f}, {92, 95, 100.0f}};
  // Bands count hits from 1 and the vector from 0, hence the minus one. The eleventh hit still
  // gives 10 points and the twelfth is the first to give 20.
  for (const Band& b : bands)
    for (int hit = b.first; hit <= b.last; ++hit) EXPECT_EQ(points[hit - 1], b.points) << "hit " << hit;
  // Four hits earn nothing and each one after that adds a coin, so the fifth hit makes 1 and the
  // tenth makes 6.
  EXPECT_EQ(coins[3], 0);
  EXPECT_EQ(coins[4], 1);
  EXPECT_EQ(coins[9], 6);
  EXPECT_EQ(game->MaxStreak, 95.0f);
  EXPECT_EQ(game->Multiplier, 10.0f);
}

TEST_F(GuitarTest, AMissResetsTheMultiplierAtOnce) {
  Open();
  std::vector<Note> notes;
  for (int i = 0; i < 25; ++i) notes.push_back({4.0f + static_cast<float>(i), 0, 0.0f});
  notes.push_back({40.0f, 1, 0.0f});  // missed at beat 39.5
  notes.push_back({40.5f, 2, 0.0f});  // struck in that frame
  Play(MakeSong(notes));
  for (int i = 0; i < 25; ++i) PressAt(0, 3.0f + static_cast<float>(i));
  ASSERT_EQ(game->Multiplier, 3.0f);
  const float before = game->Score;
  // One frame holds both the miss of the note at 40.0 and the hit on the one at 40.5. The miss has
  // to take effect first: the hit then scores 10 instead of the 30 that the old multiplier of 3
  // would give.
  AtBeat(39.5f + 1e-3f, [&] { KeyDown(kKeys[2]); });
  EXPECT_EQ(game->NumNotesMissed, 1.0f);
  EXPECT_EQ(game->NumNotesHit, 26.0f);
  EXPECT_EQ(game->Score - before, 10.0f);
  EXPECT_EQ(game->Streak, 1.0f);
  EXPECT_EQ(game->MaxStreak, 25.0f);
  EXPECT_EQ(game->coin_num, 22);  // misses leave the coins
}

TEST_F(GuitarTest, SustainedNoteScoresWhileHeld) {
  for (bool hold : {true, false}) {
    SCOPED_TRACE(hold);
    Open();
    Play(MakeSong({{10.0f, 3, 2.0f}}));
    Transform* trail = NoteObject(0)->transform()->Find("Trail");
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->gameObject()->GetComponent<Collider>(), nullptr);
    EXPECT_EQ(trail->gameObject()->GetComponent<Renderer>()->material()->shaderName(), "Self-Illumin/Diffuse");
    ParticleSystem* sparks = Part(3, "Sparks")->GetComponent<ParticleSystem>();
    // Both passes strike the note at beat 9, but only the first keeps the key down, so any points
    // gained after the hit come from holding.
    if (hold) HoldFrom(3, 9.0f);
    else PressAt(3, 9.0f);
    ASSERT_EQ(game->NumNotesHit, 1.0f);
    const float afterHit = game->Score;
    EXPECT_EQ(afterHit, 10.0f);
    EXPECT_EQ(sparks->isPlaying(), hold);
    if (hold) {
      RunToBeat(10.0f);  // half way: the trail is half as long
      // Held from beat 9, the two-beat trail has one beat left at beat 10, and at 0.33 units a
      // beat that is 0.33.
      EXPECT_NEAR(trail->localScale().z, 0.5f * 2.0f * 0.33f, 0.02f);
    }
    RunToBeat(13.0f);
    // Two beats last one second and holding gives 10 points a second here, so the tolerance is one
    // frame's worth of points.
    EXPECT_NEAR(game->Score - afterHit, hold ? 10.0f : 0.0f, 10.0f * kDt + 1e-3f);
    EXPECT_FALSE(trail->gameObject()->GetComponent<Renderer>()->enabled());
    EXPECT_FALSE(sparks->isPlaying());
    // Lets the held key go before the next pass opens the scene.
    KeyUp(kKeys[3]);
    Step();
  }
}

TEST_F(GuitarTest, TapHitsPlayTheFlameForAFrame) {
  Open();
  Play(MakeSong({{10.0f, 1, 0.0f}}));
  ParticleSystem* flame = Part(1, "Flame")->GetComponent<ParticleSystem>();
  AtBeat(9.0f, [&] { KeyDown(kKeys[1]); });
  EXPECT_TRUE(flame->isPlaying());
  EXPECT_EQ(flame->playCount(), 1);
  Step();
  EXPECT_FALSE(flame->isPlaying());
}

TEST_F(GuitarTest, ClockStartAndOffset) {
  Open();
  player->SetSong(MakeSong({}, 20.0f));
  EXPECT_EQ(Beat(), 0.0f);
  player->Play();
  EXPECT_TRUE(player->source()->isPlaying());

  // An offset of 2 beats is 1 s, so the clock starts at -1 s. The beat takes the offset off once
  // more: -2 beats of clock less 2 gives -4, and the music starts at beat -2.
  player->SetSong(MakeSong({}, 20.0f, 120.0f, 2.0f));
  EXPECT_FLOAT_EQ(player->SmoothAudioTime, -1.0f);
  EXPECT_FLOAT_EQ(Beat(), -4.0f);
  player->Play();
  EXPECT_FALSE(player->source()->isPlaying());
  // Stops two frames short of the second, then steps over it, to pin the music's start to the end
  // of the lead-in.
  Advance(1.0f - 2 * kDt);
  EXPECT_FALSE(player->source()->isPlaying());
  Step(2);
  EXPECT_TRUE(player->source()->isPlaying());
  EXPECT_NEAR(Beat(), -2.0f, 0.05f);
}

TEST_F(GuitarTest, ClockFollowsTheMusicOnlyPastItsDrift) {
  struct Case {
    float at;  // seconds into the clip
    float drift;
    bool corrected;
  } cases[] = {{5.0f, 0.08f, false}, {5.0f, 0.12f, true}, {5.0f, -0.12f, true}, {17.5f, 0.5f, false}};
  // A gap of 0.08 s is left alone and one of 0.12 s is corrected in either direction. The last
  // case jumps to 18 s of a 20 s clip, where even half a second is not corrected.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at + c.drift);
    Open();
    player->SetSong(MakeSong({}, 20.0f));
    player->Play();
    Advance(c.at);
    player->source()->SetTime(player->source()->time() + c.drift);
    const float clock = player->SmoothAudioTime;
    Step();
    const float music = player->source()->time();
    // The clock took the music's time before the music moved on in the frame.
    if (c.corrected) EXPECT_NEAR(player->SmoothAudioTime, music - kDt, 1e-4f);
    else EXPECT_NEAR(player->SmoothAudioTime, clock + kDt, 1e-4f);
  }
  // In the lead-in the clock runs on its own.
  Open();
  player->SetSong(MakeSong({}, 20.0f, 120.0f, 4.0f));
  player->Play();
  Step(10);
  // Four beats of lead-in are 2 s, so after ten frames the clock stands near -1.83 s.
  EXPECT_NEAR(player->SmoothAudioTime, -2.0f + 10 * kDt, 1e-4f);
}

TEST_F(GuitarTest, SongEndPaysOnceAndKeepsTheBetterScore) {
  struct Case {
    float stored;
    float expect;
  } cases[] = {{0.0f, 20.0f}, {50.0f, 50.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Open();
    PlayerPrefs::SetFloat("Sound_Game", c.stored);
    // Start() runs again after the stored score is written, so that the game starts from this
    // case's value.
    game->Start();
    const int coins = Coins();
    std::vector<Note> notes;
    for (int i = 0; i < 6; ++i) notes.push_back({4.0f + static_cast<float>(i), 0, 0.0f});
    Play(MakeSong(notes, 8.0f));
    for (int i = 0; i < 2; ++i) PressAt(0, 3.0f + static_cast<float>(i));
    EXPECT_EQ(Coins(), coins);  // nothing before the end
    Advance(8.0f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Coins(), coins);  // two hits earn no coin
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sound_Game"), c.expect);
    EXPECT_TRUE(GameObject::Find("finished_panel"));
  }
  Open();
  std::vector<Note> notes;
  for (int i = 0; i < 7; ++i) notes.push_back({4.0f + static_cast<float>(i), 1, 0.0f});
  Play(MakeSong(notes, 8.0f));
  const int coins = Coins();
  for (int i = 0; i < 7; ++i) PressAt(1, 3.0f + static_cast<float>(i));
  Advance(8.0f);
  EXPECT_EQ(Coins(), coins + 3);
  Advance(2.0f);
  // Stands for a second finish after the song has already paid; seven hits are worth 3 coins, and
  // they are added once.
  game->OnSongFinished();
  EXPECT_EQ(Coins(), coins + 3);
}

TEST_F(GuitarTest, CountdownThenGoFading) {
  Open();
  game->Playlist = {MakeSong({})};
  menu->PlayStartGame();
  UILabel* text = Label(game->TimeText);
  struct Sample {
    float at;
    const char* text;
    float alpha;
    bool playing;
  } samples[] = {{0.2f, "", 1.0f, false},  {0.3f, "4", 1.0f, false},  {0.8f, "3", 1.0f, false},
                 {1.3f, "2", 1.0f, false}, {1.8f, "1", 1.0f, false},  {2.2f, "1", 1.0f, false},
                 {2.3f, "Go", 1.0f, true}, {2.45f, "Go", 1.0f, true}, {2.75f, "Go", 0.5f, true},
                 {2.95f, "Go", 0.1f, true}, {3.05f, "", 0.0f, true}};
  int frames = 0;
  // The number changes every half second, the music starts with "Go", and the text fades from full
  // at 2.5 s to nothing at 3 s, which gives 0.5 at 2.75 s and 0.1 at 2.95 s.
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.at);
    // Sample times become frame counts from the start and only the difference is stepped, so
    // rounding does not add up: 0.3 s is frame 18 and 0.8 s is frame 48.
    const int until = static_cast<int>(std::lround(s.at / kDt));
    Step(until - frames);
    frames = until;
    EXPECT_EQ(text->text(), s.text);
    if (*s.text) {
      EXPECT_NEAR(text->alpha(), s.alpha, 0.05f);
    }
    EXPECT_EQ(player->IsPlaying(), s.playing);
  }
}

TEST_F(GuitarTest, SongDataEditing) {
  SongData song = *MakeSong({}, 10.0f);  // 20 beats
  EXPECT_EQ(song.AddNote(4.0f, 1, 0.0f), 0);
  // An earlier beat goes in front, so the returned index is 0 again and the note added before
  // moves to index 1.
  EXPECT_EQ(song.AddNote(2.0f, 0, 0.0f), 0);
  EXPECT_EQ(song.AddNote(4.0f, 3, 1.0f), 2);  // after the note of the same beat
  // Beat 20.5 lies past the 20 beats of the clip, so nothing is inserted.
  EXPECT_EQ(song.AddNote(20.5f, 0, 0.0f), -1);
  EXPECT_EQ(song.Notes.size(), 3u);
  EXPECT_EQ(song.GetNoteIndex(4.0f, 3), 2);
  EXPECT_EQ(song.GetNoteIndex(4.0f, 1), 1);
  EXPECT_EQ(song.GetNoteIndex(4.0f, 0), -1);
  EXPECT_EQ(song.GetNoteIndex(1.0f, 0), -1);  // the first note is later
  song.RemoveNote(4.0f, 1);
  // An index past the end is ignored: two notes are left, not one.
  song.RemoveNote(7);
  ASSERT_EQ(song.Notes.size(), 2u);
  EXPECT_EQ(song.Notes[1].StringIndex, 3);
  EXPECT_FLOAT_EQ(song.GetLengthInBeats(), 20.0f);
  song.BackgroundTrack = nullptr;
  EXPECT_EQ(song.GetLengthInSeconds(), 0.0f);
}

TEST_F(GuitarTest, PracticeSong) {
  auto song = MakePracticeSong();
  EXPECT_EQ(song->Name, "Practice");
  EXPECT_FLOAT_EQ(song->GetLengthInSeconds(), 20.0f);
  ASSERT_EQ(song->Notes.size(), 25u);
  // Beats 8 to 31 give 24 notes that walk over the five strings, so beat 13 is back on string 0;
  // the long note at beat 34 is the 25th.
  for (int beat = 8; beat <= 31; ++beat) {
    const Note& n = song->Notes[static_cast<std::size_t>(beat - 8)];
    EXPECT_EQ(n.Time, static_cast<float>(beat));
    EXPECT_EQ(n.StringIndex, (beat - 8) % 5);
    EXPECT_EQ(n.Length, 0.0f);
  }
  EXPECT_EQ(song->Notes.back().Time, 34.0f);
  EXPECT_EQ(song->Notes.back().StringIndex, 0);
  EXPECT_EQ(song->Notes.back().Length, 2.0f);
}

}  // namespace

namespace {

TEST_F(GuitarTest, TimerMeasuresNamedStretchesOfRealTime) {
  Timer timer;
  timer.StartTimer("a");
  Step(30);
  timer.StartTimer("b");  // closes "a"
  Time::SetTimeScale(0.0f);  // real time runs on
  Step(60);
  timer.StopTimer();
  Time::SetTimeScale(1.0f);
  ASSERT_EQ(timer.GetTimers().size(), 2u);
  // 30 frames make half a second and 60 make one, although the second stretch ran at time scale 0.
  EXPECT_NEAR(timer.GetTime("a"), 0.5f, 1e-4f);
  EXPECT_NEAR(timer.GetTime("b"), 1.0f, 1e-4f);
  EXPECT_EQ(timer.GetTime("c"), 0.0f);
  EXPECT_NEAR(timer.GetTotalTime(), 1.5f, 1e-4f);
  timer.Clear();
  EXPECT_TRUE(timer.GetTimers().empty());
}

}  // namespace

namespace {

TEST_F(GuitarTest, AStartDuringTheLeadInDropsTheWaitingMusicStart) {
  Open();
  auto lead = MakeSong({}, 20.0f, 120.0f, 4.0f);  // the music waits 2 s
  Play(lead);
  Advance(1.0f);
  // The first play's music was due 2 s in. The restart comes after 1 s, and 1.5 s later that
  // moment has passed while the new 2.25 s countdown is still running, so any sound now would come
  // from the dropped start.
  ASSERT_TRUE(game->StartPlaying(0));
  Advance(1.5f);  // the first play's music would have started by now
  EXPECT_FALSE(player->source()->isPlaying());
  EXPECT_FALSE(player->IsPlaying());  // the new countdown runs
}

}  // namespace
