/*
 * Covers the second form of the piano, whose per-key rectangles, voices, selectors and flags are
 * looked up by name. Tests open it at a chosen screen size, then set slider values, send touches
 * or call its methods directly, and read the named fields and the recorded GUI passes. Unlike a
 * key zoom, which is read again while passes run, the screen size is taken once at set-up. Lookups
 * give null for names that do not exist, so rectangles are checked through pointers.
 */
#include "tests/piano/piano_fixture.h"

#include <cmath>
#include <string>

namespace {

// The assert leaves only this helper on a null rectangle, so the calling test goes on with its
// next check.
void ExpectRect(const Rect* r, float x, float y, float w, float h, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->x, x, 0.01f);
  EXPECT_NEAR(r->y, y, 0.01f);
  EXPECT_NEAR(r->width, w, 0.01f);
  EXPECT_NEAR(r->height, h, 0.01f);
}

class PianoSecondFormTest : public PianoTest {};

TEST_F(PianoSecondFormTest, SetUpSizesTheScreenOnceAndLeavesTheKeysAsConstructed) {
  const struct {
    int width, height;
    int yOffset;
    float H, hSlider;
  } cases[] = {{1920, 1080, 216, 864, 4032}, {1280, 720, 144, 576, 2688}, {1920, 999, 199, 800, 4032}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // Each case needs a fresh world. Tearing down first pairs with the set-up the test framework
    // has already run, and the last SetUp is paired with its own TearDown after the test.
    TearDown();
    SetUp();
    PianoTouchScript_v01* piano = OpenSecondForm(c.width, c.height);
    EXPECT_EQ(piano->yOffset, c.yOffset);
    EXPECT_EQ(piano->H, c.H);
    EXPECT_EQ(piano->W, static_cast<float>(c.width));
    EXPECT_EQ(piano->keys, 10.0f);
    EXPECT_FLOAT_EQ(piano->hSliderValue, c.hSlider);
    EXPECT_TRUE(piano->inst1);
    EXPECT_FLOAT_EQ(piano->CurrentVol, 0.4f);
    EXPECT_EQ(piano->OctaveOffset, -22);
    for (const char* name : {"Note", "Note51", "Note87"}) EXPECT_EQ(*piano->NoteField(name), 1) << name;
    for (const char* name : {"Sound", "Sound33", "Soundx", "Sound87x"}) {
      ASSERT_NE(piano->SoundField(name), nullptr) << name;
      EXPECT_EQ(piano->SoundField(name)->clip(), piano->Instrument1) << name;
      EXPECT_FALSE(piano->SoundField(name)->isPlaying()) << name;
    }
  }
  // A later screen change is not followed.
  PianoTouchScript_v01* piano = Find<PianoTouchScript_v01>();
  // The last case left the width at 1920, so an unchanged W shows that the new size was not taken
  // up.
  Screen::SetSize(800, 600);
  Step();
  EXPECT_EQ(piano->W, 1920.0f);
}

// Key 0 carries no number in its names, so "Sound" and "Soundx" are its two voices and "Sound0"
// does not exist.
TEST_F(PianoSecondFormTest, EveryPerKeyFieldGoesByItsNameAndOnlyThirtyOneWhiteKeysHaveAnUpperZone) {
  PianoTouchScript_v01* piano = OpenSecondForm();
  int upper = 0;
  for (int k = 0; k < 52; ++k) upper += piano->RectField("RectTop" + std::to_string(k)) ? 1 : 0;
  EXPECT_EQ(upper, 31);
  // The names are near misses: an upper zone a white key lacks, numbers one past the end, a
  // leading zero, or a bare prefix. Each is tried in all four lookups, so none may answer to
  // another's names.
  for (const char* none : {"RectTop3", "RectTop52", "Rect52", "Rect36b", "Rect01", "Sound0", "Sound0x", "Sound88",
                           "Note88", "playedSound0", "Sounds", "Rect"}) {
    EXPECT_EQ(piano->RectField(none), nullptr) << none;
    EXPECT_EQ(piano->SoundField(none), nullptr) << none;
    EXPECT_EQ(piano->NoteField(none), nullptr) << none;
    EXPECT_EQ(piano->playedSoundField(none), nullptr) << none;
  }
  // Black key 0 goes with key 52's voices, flags and selector.
  piano->StrikeKey(52);
  // The selector starts at 1, so the first strike plays the voice without the x and moves the
  // selector to 2.
  EXPECT_TRUE(piano->SoundField("Sound52")->isPlaying());
  EXPECT_FALSE(piano->SoundField("Sound52x")->isPlaying());
  EXPECT_EQ(*piano->NoteField("Note52"), 2);
  EXPECT_TRUE(*piano->playedSoundField("playedSound52"));
}

TEST_F(PianoSecondFormTest, TheScreenAfterSetUpAt1920x1080) {
  PianoTouchScript_v01* piano = OpenSecondForm();
  ExpectRect(piano->RectField("RectHead"), 0, 0, 1920, 216, "header");
  // With 10 keys a key is 192 wide, so key 21 starts at 192 * 21 - 4032 = 0. Below the header of
  // 216 the keys are 864 high, and the touch zone is the lower half, from 648.
  ExpectRect(piano->RectField("Rect21"), 0, 648, 192, 432, "Rect21");
  ExpectRect(piano->RectField("Rect21Image"), 0, 216, 192, 864, "Rect21Image");
  // A black key is as wide as a white one here and lies centred on the seam between white keys 20
  // and 21, which is at x 0.
  ExpectRect(piano->RectField("Rect14b"), -96, 216, 192, 432, "Rect14b");
  // Key 22 covers 192 to 384 and keeps its right half; key 23 keeps its left half from 384. The
  // two upper zones meet at the seam, where no black key lies.
  ExpectRect(piano->RectField("RectTop22"), 288, 216, 96, 432, "RectTop22");
  ExpectRect(piano->RectField("RectTop23"), 384, 216, 96, 432, "RectTop23");
  ExpectRect(piano->RectField("RectTop51"), 192 * 51 - 4032, 216, 192, 432, "RectTop51, a whole key wide");
  const GUIPassRecord& layout = Gui().passes()[0];
  ASSERT_EQ(layout.controls.size(), 6u);  // two sliders, four buttons
  ExpectRect(&layout.controls[0].screen, 54, 87, 384, 40, "scroll slider");
  EXPECT_EQ(layout.controls[0].right, 8064.0f);
  ExpectRect(&layout.controls[1].screen, 1482, 87, 384, 40, "zoom slider");
  EXPECT_EQ(layout.controls[1].left, 5.0f);
  EXPECT_EQ(layout.controls[1].right, 20.0f);
  const float xs[] = {663, 825, 987, 1149};
  for (int i = 0; i < 4; ++i) ExpectRect(&layout.controls[static_cast<std::size_t>(i) + 2].screen, xs[i], 54, 108, 108, "square");
  // The thumb is the scene's style as it stands: no fixed height set.
  EXPECT_EQ(Gui().defaultSkin()->horizontalSliderThumb, piano->style);
  EXPECT_EQ(piano->style->fixedHeight, 0.0f);
}

TEST_F(PianoSecondFormTest, AZoomReachesTheKeysInItsPassAndTheScrollRangeInTheNext) {
  PianoTouchScript_v01* piano = OpenSecondForm();
  piano->vSliderValue = 20.0f;
  piano->hSliderValue = 100.0f;
  Step();
  const auto passes = Gui().passes();
  // The scroll slider's range in the first pass still comes from 10 keys, giving 8064, although
  // the keys are already set for 20 by the end of the frame. The last pass gives 3072. The scroll
  // value of 100 lies within both ranges.
  EXPECT_EQ(passes[0].controls[0].right, 1920.0f * 52 / 10 - 1920.0f);  // 4.2 W
  EXPECT_EQ(passes.back().controls[0].right, 1920.0f * 52 / 20 - 1920.0f);  // 1.6 W
  ExpectRect(piano->RectField("Rect21"), 96 * 21 - 100, 648, 96, 432, "Rect21 at 20 keys");
  // A zoom of 7.5 keys is kept unrounded.
  piano->vSliderValue = 7.5f;
  Step();
  // A key is then 1920 / 7.5 = 256 wide; rounding to 7 or 8 keys would move Rect1 well beyond the
  // tolerance.
  EXPECT_EQ(piano->keys, 7.5f);
  ExpectRect(piano->RectField("Rect1"), 256 - 100, 648, 256, 432, "Rect1 at 7.5 keys");
}

TEST_F(PianoSecondFormTest, MouseUpTurnsAllVoicesDownOnlyWhenOneOfThemPlays) {
  PianoTouchScript_v01* piano = OpenSecondForm();
  piano->sustain = false;
  for (AudioSource* s : {piano->SoundField("Sound"), piano->SoundField("Sound40x")}) s->SetVolume(0.9f);
  *piano->playedSoundField("playedSound40") = true;
  piano->MouseUpMethod();  // none playing: flags cleared, no volume changed
  EXPECT_FALSE(*piano->playedSoundField("playedSound40"));
  EXPECT_FLOAT_EQ(piano->SoundField("Sound")->volume(), 0.9f);
  AudioSource* last = piano->SoundField("Sound87x");
  // This is the second voice of the last key, so a search that ended early or skipped the x voices
  // would leave the volumes up.
  last->Play();  // only the last voice asked plays
  piano->MouseUpMethod();
  EXPECT_EQ(piano->SoundField("Sound")->volume(), 0.0f);
  EXPECT_EQ(piano->SoundField("Sound40x")->volume(), 0.0f);
  EXPECT_EQ(last->volume(), 0.0f);
  // Releasing silences a voice by its volume and leaves it running.
  EXPECT_TRUE(last->isPlaying());
}

// The flag is set at the start to show that it has no effect: the sustain square must still toggle
// at the end.
TEST_F(PianoSecondFormTest, TouchesPlayByTheSameRulesAndHidesustainIsNotRead) {
  PianoTouchScript_v01* piano = OpenSecondForm();
  piano->hidesustain = true;
  Touch(TouchPhase::Began, 96, 900);  // Rect21 (A3)
  EXPECT_TRUE(*piano->playedSoundField("playedSound21"));
  // A3 lies 12 semitones above the lowest key, so with the offset of -22 the clip plays at 2^(-10
  // / 12), about 0.56 of its own speed.
  EXPECT_FLOAT_EQ(piano->SoundField("Sound21")->pitch(), std::pow(2.0f, (-22 + 12) / 12.0f));
  Touch(TouchPhase::Moved, 300, 900);  // onto Rect22 (B3)
  EXPECT_TRUE(*piano->playedSoundField("playedSound22"));
  EXPECT_FALSE(*piano->playedSoundField("playedSound21"));
  Touch(TouchPhase::Ended, 300, 900);
  // The ended touch still counts in its own frame, so the release shows only after one more.
  Step();
  EXPECT_FALSE(*piano->playedSoundField("playedSound22"));
  // The sustain square still works.
  TapGui(663 + 54, 54 + 54);
  EXPECT_FALSE(piano->sustain);
  EXPECT_EQ(Textures("SustainButton_2"), 1);
}

}  // namespace
