/*
 * Checks where the piano screen places its header, keys and buttons at 1920 x 1080, and how the
 * buttons answer a touch. A test changes a field or sends a touch, lets a frame run, then compares
 * the key rectangles held by the piano and the draws and passes recorded by the GUI. A frame
 * consists of several passes, so a changed field needs a Step before its effect can be read, and a
 * press shows in the repaint that follows its own pass.
 */
#include "tests/piano/piano_fixture.h"

#include <string>

namespace {

// The tolerance of 0.01 pixel lets expected values be written rounded, such as 102.857 or 85.7368.
// The trace names the rectangle, since a failure inside this helper would otherwise report only
// the helper's own line.
void ExpectRect(const Rect& r, float x, float y, float w, float h, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(r.x, x, 0.01f);
  EXPECT_NEAR(r.y, y, 0.01f);
  EXPECT_NEAR(r.width, w, 0.01f);
  EXPECT_NEAR(r.height, h, 0.01f);
}

class PianoScreenTest : public PianoTest {
 protected:
  // An override replaces the base set-up, so it has to be called here before the piano is opened.
  void SetUp() override {
    PianoTest::SetUp();
    piano = Open();
  }
  // The centres of the header's squares (GUI pixels) at 1920 x 1080: sustain, instruments 1 to 3.
  static constexpr float kSquareY = 196.0f + 51.0f;
  // Half of the side of 102.857 is taken as 51, which still lies well inside the square.
  static constexpr float kSustainX = 465.0f + 51.0f, kInst2X = 1005.0f + 51.0f;
  PianoTouchScript* piano = nullptr;
};

TEST_F(PianoScreenTest, TheScreenAt1920x1080) {
  // The first pass after set-up saw `keys` 10; every later one 16.
  const GUIPassRecord& layout = Gui().passes()[0];
  ASSERT_EQ(layout.type, GUIEventType::Layout);
  // Both checks are asserts because controls[0] is read next, which would be out of bounds on an
  // empty list.
  ASSERT_FALSE(layout.controls.empty());
  // The scroll range is 52 white keys less one screen. With 10 keys across, a key is 192 wide and
  // the range is 52 * 192 - 1920 = 8064; with 16 it is 120 wide and the range is 4320, as the
  // slider check below expects. The slider's value stays at 4032, half of the first range.
  EXPECT_FLOAT_EQ(layout.controls[0].right, 8064.0f);
  EXPECT_EQ(piano->keys, 16.0f);

  ExpectRect(piano->RectHead, 0, 0, 1920, 360, "header");
  ExpectRect(Texture("Header").screen, 0, 0, 1920, 360, "header drawn");
  ExpectRect(Texture("coin_bg").screen, 255, 85.7368f, 240, 90, "coin background");
  ExpectRect(Texture("coin").screen, 405, 85.7368f, 90, 90, "coin icon");
  const auto labels = Drawn(GUIDraw::Kind::Label);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "0");
  EXPECT_EQ(labels[0].fontSize, 60);
  ExpectRect(labels[0].screen, 320.4545f, 90.7368f, 240, 90, "coin label");
  const auto sliders = Drawn(GUIDraw::Kind::Slider);
  ASSERT_EQ(sliders.size(), 1u);
  ExpectRect(sliders[0].screen, 1005, 90.7368f, 240, 90, "slider");
  EXPECT_EQ(sliders[0].thumbHeight, 45.0f);
  EXPECT_EQ(sliders[0].left, 0.0f);
  EXPECT_EQ(sliders[0].right, 4320.0f);
  EXPECT_EQ(sliders[0].value, 4032.0f);

  const auto buttons = Drawn(GUIDraw::Kind::Button);
  ASSERT_EQ(buttons.size(), 5u);  // sustain, instruments 1 to 3, back
  const float xs[] = {465, 735, 1005, 1275};
  for (int i = 0; i < 4; ++i) ExpectRect(buttons[static_cast<std::size_t>(i)].screen, xs[i], 196, 102.857f, 102.857f, "square");
  ExpectRect(Texture("SustainButton_1").screen, 465, 196, 102.857f, 102.857f, "sustain picture");
  EXPECT_EQ(Textures("Inst1Button_1") + Textures("Inst2Button_2") + Textures("Inst3Button_2"), 3);

  // Keys with the slider at 4032 and w = 120.
  ExpectRect(piano->Rects[34], 48, 360, 120, 720, "G5 drawn");
  // White key 34 starts at 120 * 34 - 4032 = 48. It is drawn over the full 720 pixels below the
  // header, but only the lower 360 belong to this zone.
  ExpectRect(piano->playRects[34], 48, 720, 120, 360, "G5 lower zone");
  // This x equals 120 * -10 - 4032, so the zone is parked ten key widths left of key 0 and no
  // touch on the screen can reach it.
  ExpectRect(piano->topRects[34], -5232, 360, 60, 360, "G5 upper zone, off the screen");
  ExpectRect(piano->topRects[33], -72, 360, 60, 360, "F5 upper zone");
  // Entries from 52 on are black keys. This one starts half a key after white key 33, at 120 * 33
  // + 60 - 4032 = -12, and so covers the seam between keys 33 and 34.
  ExpectRect(piano->playRects[75], -12, 360, 120, 360, "F#5");
  ExpectRect(piano->topRects[51], 2088, 360, 120, 360, "C8 upper zone, the whole key");
  for (int i = 52; i < 88; ++i) EXPECT_EQ(piano->topRects[static_cast<std::size_t>(i)].width, 0.0f);
  EXPECT_EQ(Textures("WhiteKey"), 52);
  EXPECT_EQ(Textures("BlackKey"), 36);

  // The back button: scale 9.6 from (1, 1), 192 pixels square from x 1729 to 1921.
  const GUIDraw& back = buttons[4];
  ExpectRect(back.screen, 1729, 49, 192, 192, "back");
  // The scale is the screen width over a screen space of 200: 1920 / 200 = 9.6.
  EXPECT_FLOAT_EQ(back.matrix(0, 0), 9.6f);
  ExpectRect(Texture("BackButton").screen, 1729, 49, 192, 192, "back picture");
}

// The header and the key tops move by the full 7, while the border between upper and lower zones
// moves by 7 / 2 = 3 in whole numbers: the lower zone starts at 720 + 3 = 723 and is 360 - 3 = 357
// high. A half kept as 3.5 would miss both values by more than the tolerance.
TEST_F(PianoScreenTest, AnOddShiftMovesTheHeaderAndTheKeyTopsAndTruncatesItsHalf) {
  piano->movedowntopbar = 7;
  Step();
  ExpectRect(piano->RectHead, 0, 7, 1920, 360, "header");
  ExpectRect(Drawn(GUIDraw::Kind::Slider)[0].screen, 1005, 97.7368f, 240, 90, "slider");
  ExpectRect(Drawn(GUIDraw::Kind::Button)[0].screen, 465, 203, 102.857f, 102.857f, "sustain");
  ExpectRect(piano->Rects[34], 48, 367, 120, 713, "G5 drawn");
  ExpectRect(piano->playRects[34], 48, 723, 120, 357, "G5 lower zone");
  ExpectRect(piano->topRects[33], -72, 367, 60, 357, "F5 upper zone");
  ExpectRect(piano->playRects[75], -12, 367, 120, 357, "F#5");
}

TEST_F(PianoScreenTest, TheSustainButtonTogglesAndHidesWithHidesustain) {
  TapGui(kSustainX, kSquareY);
  EXPECT_FALSE(piano->sustain);
  EXPECT_EQ(Textures("SustainButton_2"), 1);
  piano->hidesustain = true;
  Step();
  EXPECT_EQ(Textures("SustainButton_1") + Textures("SustainButton_2"), 0);
  EXPECT_EQ(Drawn(GUIDraw::Kind::Button).size(), 4u);
  // The flag is already false, so a button that still worked would turn it back to true here.
  TapGui(kSustainX, kSquareY);
  EXPECT_FALSE(piano->sustain);
}

TEST_F(PianoScreenTest, AnInstrumentButtonSelectsAndItsPictureShowsFromTheNextPass) {
  Touch(TouchPhase::Began, kInst2X, kSquareY);
  EXPECT_TRUE(piano->inst1);
  Touch(TouchPhase::Ended, kInst2X, kSquareY);  // pressed in the up pass; the repaint after it shows it
  EXPECT_TRUE(piano->inst2);
  EXPECT_EQ(piano->OctaveOffset, -12);
  EXPECT_EQ(piano->Sounds2[87]->clip(), piano->Instrument2);
  EXPECT_EQ(Textures("Inst1Button_2") + Textures("Inst2Button_1") + Textures("Inst3Button_2"), 3);
  // Each pass draws the pictures before its buttons act, so the up pass itself still showed instrument 1.
  const auto& draws = Gui().repaintDraws();
  // The list's size stands for "not found yet", so only the first matching button is stored below.
  std::size_t lastPicture = 0, firstInstrumentButton = draws.size();
  for (std::size_t i = 0; i < draws.size(); ++i) {
    if (draws[i].texture.starts_with("Inst")) lastPicture = i;
    // The limit of 700 leaves out the sustain button at x 465; the instrument buttons start at
    // 735.
    if (draws[i].kind == GUIDraw::Kind::Button && draws[i].screen.x > 700.0f && firstInstrumentButton == draws.size())
      firstInstrumentButton = i;
  }
  EXPECT_LT(lastPicture, firstInstrumentButton);
}

TEST_F(PianoScreenTest, EveryPassStartsFromTheIdentityAndTheDefaultSkin) {
  // The back button leaves its matrix and skin at the end of each pass; the next pass (here the repaint after a
  // pointer pass) lays the header out in screen pixels again and puts the thumb into the default skin.
  Touch(TouchPhase::Began, 960, 900);
  // The three passes are layout, pointer and repaint, so the repaint read below has two passes
  // before it that could have left a changed matrix or skin.
  ASSERT_EQ(Gui().passes().size(), 3u);
  const GUIDraw header = Gui().repaintDraws()[0];
  EXPECT_EQ(header.texture, "Header");
  EXPECT_EQ(header.matrix(0, 0), 1.0f);
  ExpectRect(header.screen, 0, 0, 1920, 360, "header");
  EXPECT_EQ(Gui().defaultSkin()->horizontalSliderThumb, piano->style);
  EXPECT_NE(piano->_guiskin->horizontalSliderThumb, piano->style);
}

// Zero would otherwise divide the screen width and a negative space would flip the scale. All
// three values must give the same rectangle, with 200 as the reference.
TEST_F(PianoScreenTest, AScreenSpaceOfZeroOrLessCountsAsTwoHundred) {
  for (float space : {0.0f, -5.0f, 200.0f}) {
    SCOPED_TRACE(space);
    piano->_screensize = space;
    Step();
    ExpectRect(Drawn(GUIDraw::Kind::Button).back().screen, 1729, 49, 192, 192, "back");
  }
}

}  // namespace
