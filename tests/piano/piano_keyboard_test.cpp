#include "tests/piano/piano_fixture.h"

#include <cmath>
#include <string>

namespace {

class PianoKeyboardTest : public PianoTest {
 protected:
  void SetUp() override {
    PianoTest::SetUp();
    piano = Open();
  }
  AudioSource* First(int key) { return piano->Sounds1[static_cast<std::size_t>(key)].get(); }
  AudioSource* Second(int key) { return piano->Sounds2[static_cast<std::size_t>(key)].get(); }
  PianoTouchScript* piano = nullptr;
};

TEST_F(PianoKeyboardTest, ThreeStrikesOfOneKeyTakeItsVoicesInTurnAndStopAVoiceOnlyWhenItsTurnComesAgain) {
  const int key = 27;  // G4
  const struct {
    int voice;       // the voice the strike starts
    bool otherOn;    // the other voice still runs (silenced) from its own strike
    int note;        // the next strike's voice
  } strikes[] = {{1, false, 2}, {2, true, 1}, {1, true, 2}};
  for (const auto& s : strikes) {
    SCOPED_TRACE(s.voice);
    AudioSource* chosen = s.voice == 1 ? First(key) : Second(key);
    AudioSource* other = s.voice == 1 ? Second(key) : First(key);
    const float otherTime = other->time();
    piano->StrikeKey(key);
    EXPECT_TRUE(chosen->isPlaying());
    EXPECT_EQ(chosen->time(), 0.0f);  // (re)started from the beginning
    EXPECT_FLOAT_EQ(chosen->volume(), 0.4f);
    EXPECT_FLOAT_EQ(chosen->pitch(), 1.0f);
    EXPECT_EQ(other->volume(), 0.0f);
    EXPECT_EQ(other->isPlaying(), s.otherOn);
    if (s.otherOn) {
      EXPECT_GT(other->time(), 0.0f);  // left running, not stopped
    }
    EXPECT_EQ(other->time(), otherTime);
    EXPECT_EQ(piano->note[key], s.note);
    EXPECT_TRUE(piano->playedSound[key]);
    Step(6);  // with sustain on, the frames without touches change no sound
  }
}

TEST_F(PianoKeyboardTest, ReleasesSilenceOnlyWithSustainOffAndReleaseKeyOnlyThePlayingVoices) {
  // Key 30's first voice plays (0.4); its second is still, at a volume a test gives it. Key 40 was never struck.
  const struct {
    bool sustain;
    bool all;  // the release of all keys, else ReleaseKey(30)
    float first, second, untouched;
  } cases[] = {
      {true, false, 0.4f, 0.7f, 1.0f},
      {true, true, 0.4f, 0.7f, 1.0f},
      {false, false, 0.0f, 0.7f, 1.0f},
      {false, true, 0.0f, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sustain ? "sustain on, " : "sustain off, ") + (c.all ? "all" : "one"));
    for (AudioSource* s : {First(40), Second(40)}) s->SetVolume(1.0f);
    piano->note[30] = 1;
    piano->StrikeKey(30);
    Second(30)->SetVolume(0.7f);
    piano->playedSound[40] = true;
    piano->sustain = c.sustain;
    if (c.all) piano->MouseUpMethod();
    else piano->ReleaseKey(30);
    EXPECT_FALSE(piano->playedSound[30]);
    EXPECT_EQ(piano->playedSound[40], !c.all);
    EXPECT_FLOAT_EQ(First(30)->volume(), c.first);
    EXPECT_FLOAT_EQ(Second(30)->volume(), c.second);
    EXPECT_FLOAT_EQ(First(40)->volume(), c.untouched);
    EXPECT_FLOAT_EQ(Second(40)->volume(), c.untouched);
    EXPECT_TRUE(First(30)->isPlaying());  // silenced, never stopped
    First(30)->Stop();
  }
}

TEST_F(PianoKeyboardTest, SelectInstrumentSetsFlagsOffsetClipsAndVolumeAndItselfStartsAndPitchesNothing) {
  piano->StrikeKey(27);
  const float pitch = First(27)->pitch();
  piano->SelectInstrument(1);  // the same clip again: the sounding voice runs on untouched
  EXPECT_TRUE(First(27)->isPlaying());
  EXPECT_FLOAT_EQ(First(27)->volume(), 0.4f);
  const struct {
    int n;
    bool flags[3];
    int offset;
    float volume;
    const std::shared_ptr<AudioClip>* clip;
  } cases[] = {{2, {false, true, false}, -12, 0.5f, &piano->Instrument2},
               {3, {false, false, true}, -21, 0.5f, &piano->Instrument3},
               {1, {true, false, false}, -22, 0.4f, &piano->Instrument1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    piano->SelectInstrument(c.n);
    EXPECT_EQ(piano->inst1, c.flags[0]);
    EXPECT_EQ(piano->inst2, c.flags[1]);
    EXPECT_EQ(piano->inst3, c.flags[2]);
    EXPECT_EQ(piano->OctaveOffset, c.offset);
    EXPECT_FLOAT_EQ(piano->CurrentVol, c.volume);
    for (int i = 0; i < PianoKeyboard::kKeys; ++i) {
      EXPECT_EQ(First(i)->clip(), *c.clip);
      EXPECT_EQ(Second(i)->clip(), *c.clip);
      if (i != 27) {
        EXPECT_FALSE(First(i)->isPlaying() || Second(i)->isPlaying()) << i;
      }
    }
    EXPECT_EQ(First(27)->pitch(), pitch);
    EXPECT_EQ(piano->note[27], 2);
  }
  // A new clip ends what its voice was sounding: the audio platform's rule for a replaced clip.
  EXPECT_FALSE(First(27)->isPlaying());
  // Out of range names no instrument.
  piano->SelectInstrument(4);
  EXPECT_TRUE(piano->inst1);
}

TEST_F(PianoKeyboardTest, TheStoredPitchIsTwoToTheSemitonesOverTwelve) {
  const struct {
    int instrument, key;
    float pitch;
    bool exact;
  } cases[] = {{1, 27, 1.0f, true},     {2, 0, 0.125f, true},   {3, 70, 1.0f, true}, {2, 21, 1.0f, true},
               {1, 51, 10.6787f, false}, {2, 51, 19.0273f, false}, {1, 0, 0.0702f, false}, {3, 0, 0.0743f, false},
               {3, 51, 11.3137f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.instrument) + " key " + std::to_string(c.key));
    piano->SelectInstrument(c.instrument);
    piano->StrikeKey(c.key);
    AudioSource* voice = piano->note[static_cast<std::size_t>(c.key)] == 2 ? First(c.key) : Second(c.key);
    if (c.exact) {
      EXPECT_EQ(voice->pitch(), c.pitch);
    } else {
      EXPECT_NEAR(voice->pitch(), c.pitch, 1e-3f);
    }
  }
}

TEST(PianoTables, PitchesCountSemitonesFromA0AndTheZonesFollowTheNoteLetters) {
  const char letters[] = "ABCDEFG";
  const int semitone[] = {0, 2, 3, 5, 7, 8, 10};  // A B C D E F G within an octave from A
  for (int k = 0; k < PianoKeyboard::kWhiteKeys; ++k) {
    const char letter = letters[k % 7];
    EXPECT_EQ(PianoKeyboard::pitches1[static_cast<std::size_t>(k)], semitone[k % 7] + 12 * (k / 7) - 24) << k;
    float zone = -10.0f;
    if (k == 0 || k == 51 || letter == 'C' || letter == 'F') zone = static_cast<float>(k);
    else if (letter == 'B' || letter == 'E') zone = static_cast<float>(k) + 0.5f;
    EXPECT_EQ(PianoKeyboard::values2[static_cast<std::size_t>(k)], zone) << k;
  }
  int previous = -1;
  for (int j = 0; j < PianoKeyboard::kBlackKeys; ++j) {
    const int left = PianoKeyboard::values1[static_cast<std::size_t>(j)];
    const char letter = letters[left % 7];
    EXPECT_TRUE(letter != 'B' && letter != 'E') << j;  // no black key right of a B or an E
    EXPECT_GT(left, previous);
    previous = left;
    EXPECT_EQ(PianoKeyboard::pitches1[static_cast<std::size_t>(52 + j)],
              PianoKeyboard::pitches1[static_cast<std::size_t>(left)] + 1)
        << j;
  }
  EXPECT_EQ(PianoKeyboard::pitches1[88], 64);
}

}  // namespace
