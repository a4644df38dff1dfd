/*
 * Checks how the audio manager runs its playlist, applies the sound and music switches, enters and
 * leaves listen mode, and plays effects. The fixture builds a manager from the game's prefab with
 * very short clips, then steps frames and watches its two audio sources. Other tests make no
 * manager, or destroy it, to see what the static calls do then. Switches are saved before the
 * manager is built, because it reads them as it starts.
 */
#include "core/audio_manager.h"

#include "content/prefabs/prefabs.h"
#include "core/game_save_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "tests/core/audio_test_util.h"
#include "tests/support/headless_test.h"

#include <string>
#include <vector>

namespace {

class AudioManagerTest : public HeadlessTest {
 protected:
  // Prefabs are registered after the base set-up, since MakeManager looks its prefab up by name.
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterPrefabs();
  }

  // The game's manager with `tracks` music clips of 0.1 s each in place of its own music.
  AudioManager* MakeManager(int tracks, bool shuffle = false, int startTrack = 0) {
    // Clips and settings are replaced before EndBuild so that the manager starts with them; the
    // music is already playing when this method returns.
    world().BeginBuild();
    auto* m = Instantiate(Prefab("AudioManager"))->GetComponent<AudioManager>();
    m->musicList.clear();
    for (int i = 0; i < tracks; ++i) m->musicList.push_back(ConstantClip("track" + std::to_string(i), 0.1f));
    m->shuffle = shuffle;
    m->currentTrackID = startTrack;
    m->buttonClick = ConstantClip("click", 0.05f);
    world().EndBuild();
    // These raw pointers belong to the manager's object. They dangle once it is destroyed, until
    // the next MakeManager sets them again.
    music_ = m->musicSource.get();
    effects_ = m->soundSource.get();
    return m;
  }

  // The tracks the music source starts, in order, over `frames` frames (a restart of the same clip counts).
  std::vector<std::string> TracksPlayed(int frames) {
    std::vector<std::string> played;
    std::shared_ptr<AudioClip> last;
    float lastTime = -1.0f;
    auto note = [&] {
      if (!music_->isPlaying()) return;
      // A start shows as a new clip or as a playing time that went backwards. The second case is
      // what catches a single track repeating: its clip stays the same while the time drops from
      // near 0.1 s to near 0.
      if (music_->clip() != last || music_->time() < lastTime) played.push_back(music_->clip()->name());
      last = music_->clip();
      lastTime = music_->time();
    };
    // The first look comes before any step, so the track that began during the build is counted.
    note();
    for (int i = 0; i < frames; ++i) {
      Step();
      note();
    }
    return played;
  }

  AudioSource* music_ = nullptr;
  AudioSource* effects_ = nullptr;
};

TEST_F(AudioManagerTest, ListOrderPlaysEveryTrackOncePerPassAndWraps) {
  MakeManager(3);
  // 0.1 s tracks at 1/60 s frames: seven tracks in about 0.8 s.
  const std::vector<std::string> played = TracksPlayed(48);
  // Stops the test here if there are too few tracks, because the copy of the first six below would
  // run past the end.
  ASSERT_GE(played.size(), 6u);
  const std::vector<std::string> first(played.begin(), played.begin() + 6);
  EXPECT_EQ(first, (std::vector<std::string>{"track0", "track1", "track2", "track0", "track1", "track2"}));
}

// Twenty frames are about 0.33 s, long enough to finish track2 and wrap round to track0.
TEST_F(AudioManagerTest, ListOrderStartsAtTheTrackIdOfTheScene) {
  MakeManager(3, false, 2);
  const std::vector<std::string> played = TracksPlayed(20);
  ASSERT_GE(played.size(), 2u);
  EXPECT_EQ(played[0], "track2");
  EXPECT_EQ(played[1], "track0");
}

// With one track, shuffle has nothing else to pick and must accept the same one again. Forty
// frames are about 0.67 s, room for some six plays, of which four are required.
TEST_F(AudioManagerTest, ShuffleWithOneTrackRepeatsIt) {
  Seed(7);
  MakeManager(1, true);
  const std::vector<std::string> played = TracksPlayed(40);
  EXPECT_GE(played.size(), 4u);
  for (const std::string& name : played) EXPECT_EQ(name, "track0");
}

TEST_F(AudioManagerTest, MusicIgnoresTheListenerAndFollowsTheMusicSwitchAtCreation) {
  GameSaveManager::SaveIsMusic(false);
  GameSaveManager::SaveIsSound(true);
  MakeManager(2);
  EXPECT_TRUE(music_->ignoreListenerVolume());
  EXPECT_FALSE(music_->loop());
  EXPECT_TRUE(music_->isPlaying());  // silent, but the playlist runs on
  EXPECT_EQ(music_->volume(), 0.0f);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_EQ(AudioManager::GetMusicVolume(), 0.0f);
  EXPECT_EQ(AudioManager::GetSFXVolume(), 1.0f);
}

// The switches around the listen mode of talk-back. `press` is the heads-up display's sound button: both
// switches flip, then SetSFXVolume, SetMusicVolume and ResetMusicValue with the new values.
struct SwitchCase {
  const char* name;
  bool sound, music;  // stored switches when the scene starts
  bool press;         // the sound button, pressed while listening
  float listenerWhileListening, musicWhileListening;
  float listenerAfter, musicAfter;  // once listening ends
};

// While listening, every row expects the listener at 1 and the music at 0, whatever the switches
// say. Afterwards both follow the stored switches: in the third row they start on, the button
// turns them off, and leaving listen mode gives 0 and 0.
const SwitchCase kSwitchCases[] = {
    {"sound off, then listening", false, true, false, 1.0f, 0.0f, 0.0f, 1.0f},
    {"both on, listening", true, true, false, 1.0f, 0.0f, 1.0f, 1.0f},
    {"button pressed while listening turns both off", true, true, true, 1.0f, 0.0f, 0.0f, 0.0f},
    {"button pressed while listening turns both on", false, false, true, 1.0f, 0.0f, 1.0f, 1.0f},
};

TEST_F(AudioManagerTest, SwitchesWithAndWithoutListenMode) {
  for (const SwitchCase& c : kSwitchCases) {
    SCOPED_TRACE(c.name);
    // Each row needs fresh static state, such as the listen flag and the stored switches, so the
    // prefabs are registered again after the reset.
    ResetProcessState();
    RegisterPrefabs();
    GameSaveManager::SaveIsSound(c.sound);
    GameSaveManager::SaveIsMusic(c.music);
    AudioManager* m = MakeManager(1);
    EXPECT_EQ(AudioListener::volume(), c.sound ? 1.0f : 0.0f);
    EXPECT_EQ(music_->volume(), c.music ? 1.0f : 0.0f);

    AudioManager::EnterListenState();
    // These calls come in the middle of listening, so the new volumes must not be heard until
    // ExitListenState.
    if (c.press) {
      const bool sound = !GameSaveManager::GetIsSound();
      const bool music = !GameSaveManager::GetIsMusic();
      GameSaveManager::SaveIsSound(sound);
      GameSaveManager::SaveIsMusic(music);
      AudioManager::SetSFXVolume(sound ? 1.0f : 0.0f);
      AudioManager::SetMusicVolume(music ? 1.0f : 0.0f);
      AudioManager::ResetMusicValue();
    }
    EXPECT_TRUE(AudioManager::IsEnterListen);
    EXPECT_EQ(AudioListener::volume(), c.listenerWhileListening);
    EXPECT_EQ(music_->volume(), c.musicWhileListening);

    AudioManager::ExitListenState();
    EXPECT_FALSE(AudioManager::IsEnterListen);
    EXPECT_EQ(AudioListener::volume(), c.listenerAfter);
    EXPECT_EQ(music_->volume(), c.musicAfter);
    Object::DestroyImmediate(m->gameObject());
  }
}

// The first call makes the manager and the second must reuse it, hence the count of one. No object
// may carry an AudioSource, so nothing could have played.
TEST_F(AudioManagerTest, AClickWithoutAManagerMakesOneBareManagerThatPlaysNothing) {
  AudioManager::PlayButtonClick();
  AudioManager::PlaySound(ConstantClip("purr", 0.2f), true);
  Step();
  int managers = 0;
  for (const auto& go : world().objects()) {
    if (go->name() == "AudioManager") ++managers;
    EXPECT_EQ(go->GetComponent<AudioSource>(), nullptr) << go->name();
  }
  EXPECT_EQ(managers, 1);
  AudioManager* bare = AudioManager::instance->get();
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->musicList.empty());
  EXPECT_EQ(bare->buttonClick, nullptr);
  // A bare manager still applies the sound switch.
  EXPECT_EQ(AudioListener::volume(), 1.0f);
}

// The static instance handle outlives the object, but its get() turns null. A reaction sound
// leaves it so, while a button click makes a new bare manager without a sound source.
TEST_F(AudioManagerTest, ADestroyedManagerCountsAsMissing) {
  AudioManager* scene = MakeManager(1);
  Object::DestroyImmediate(scene->gameObject());
  AudioManager::PlayLeft();  // does not make a manager
  EXPECT_FALSE(AudioManager::instance->get());
  AudioManager::PlayButtonClick();
  AudioManager* bare = AudioManager::instance->get();
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->gameObject()->name(), "AudioManager");
  EXPECT_FALSE(bare->soundSource);
}

TEST_F(AudioManagerTest, EffectsPlayAsOneShotsOrAsTheSourcesClip) {
  AudioManager* m = MakeManager(0);
  auto purr = ConstantClip("purr", 0.5f);
  m->_PlaySound(purr, false);
  ASSERT_TRUE(effects_->isPlaying());
  EXPECT_EQ(effects_->clip(), purr);
  // Six frames are about 0.1 s, so the 0.5 s clip is still playing when it is requested again.
  Step(6);
  const float into = effects_->time();
  EXPECT_GT(into, 0.0f);
  m->_PlaySound(purr, false);  // already playing: not restarted
  EXPECT_EQ(effects_->time(), into);

  // The purr is stopped first, so that isPlaying below can be true only because of the click. The
  // click leaves the source's clip alone, which is why it is still the purr.
  effects_->Stop();
  AudioManager::PlayButtonClick();  // a one-shot counts as playing
  EXPECT_TRUE(effects_->isPlaying());
  EXPECT_EQ(effects_->clip(), purr);
  Step(6);  // the 0.05 s click is over
  EXPECT_FALSE(effects_->isPlaying());
}

TEST_F(AudioManagerTest, ReactionSoundsPlayOnlyTheirOwnClipWhenItIsSet) {
  using Play = void (*)();
  struct Row {
    Play play;
    // A pointer to member lets one loop set and clear the clip that belongs to each static call.
    std::shared_ptr<AudioClip> AudioManager::*clip;
  };
  const Row rows[] = {
      {&AudioManager::PlayLeft, &AudioManager::_left},         {&AudioManager::PlayRight, &AudioManager::_right},
      {&AudioManager::PlayFront, &AudioManager::_front},       {&AudioManager::PlayBack, &AudioManager::_back},
      {&AudioManager::PlayLeftLeg, &AudioManager::_leftleg},   {&AudioManager::PlayRightLeg, &AudioManager::_rightleg},
      {&AudioManager::PlayHead, &AudioManager::_head},         {&AudioManager::PlayBody, &AudioManager::_body},
      {&AudioManager::PlayEatFood, &AudioManager::_eatfood},
  };
  AudioManager* m = MakeManager(0);
  // All clips are cleared, and then one at a time is set. A call wired to another reaction's clip
  // would find it empty and stay silent, failing its row.
  for (const Row& row : rows) m->*row.clip = nullptr;
  for (const Row& row : rows) {
    effects_->Stop();
    row.play();
    EXPECT_FALSE(effects_->isPlaying()) << "no clip set";
    m->*row.clip = ConstantClip("reaction", 0.2f);
    row.play();
    EXPECT_TRUE(effects_->isPlaying());
    m->*row.clip = nullptr;
  }
  // Calls made while a clip was empty must also pass without logging a warning.
  EXPECT_EQ(Debug::Count(LogLevel::Warning), 0u);
}

}  // namespace
