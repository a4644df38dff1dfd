/*
 * Lays out a keyboard that can be scrolled and zoomed, and finds per-key state by name. Each OnGUI
 * pass turns the two slider values into a key width and an offset and rewrites the rectangles that
 * HandleTouches reads in a later Update. The state itself stays in the base class: the lookups cut
 * the key number out of a name with Number and give back a pointer to what the base holds, or
 * null.
 */
#include "piano/piano_touch_script_v01.h"

#include "engine/platform/screen.h"

#include <charconv>
#include <optional>

namespace {

// The number a per-key name carries between its stem and its ending: none for the bare stem (key 0) where
// `bareIsZero`, else decimal digits without a leading zero (0 itself written out where the bare stem is not 0).
std::optional<int> Number(std::string_view name, std::string_view stem, std::string_view ending, bool bareIsZero,
                          int count) {
  // The length test comes first because the substr below subtracts both lengths from the name's
  // size, which would wrap around for a shorter name.
  if (name.size() < stem.size() + ending.size() || !name.starts_with(stem) || !name.ends_with(ending))
    return std::nullopt;
  const std::string_view digits = name.substr(stem.size(), name.size() - stem.size() - ending.size());
  if (digits.empty()) return bareIsZero ? std::optional<int>(0) : std::nullopt;
  if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
  int n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The whole middle part has to be used up: "5b" stops at the b and gives nothing, as does a
  // number too large for int.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // Key 0 has one name only: where the bare stem means 0, "Note" is found and "Note0" is not.
  if ((bareIsZero && n == 0) || n < 0 || n >= count) return std::nullopt;
  return n;
}

}  // namespace

PianoTouchScript_v01::PianoTouchScript_v01() : PianoKeyboard(true) { note.fill(1); }

void PianoTouchScript_v01::Start() {
  CreateVoices(false);
  CurrentVol = Vol1;
  OctaveOffset = Inst1Offset;
  TransposeOffset = 0;
  // The screen is measured once, here; this form's Update does not measure it again.
  yOffset = Screen::height() / 5;
  H = static_cast<float>(Screen::height() - yOffset);
  W = static_cast<float>(Screen::width());
  keys = vSliderValue;
  // At the default zoom of 10 and W = 1000 this gives 2100, which is 21 keys of 100 pixels, so
  // white key 21 starts at the left edge.
  hSliderValue = W * 62.0f / vSliderValue * 0.5f - W;
}

void PianoTouchScript_v01::Update() { HandleTouches(); }

void PianoTouchScript_v01::OnGUI() {
  const int Y = yOffset;
  const float q2 = static_cast<float>(Y / 2), q4 = static_cast<float>(Y / 4), q8 = static_cast<float>(Y / 8);
  const float sliderY = static_cast<float>(Y / 2 - Y / 10), y = static_cast<float>(Y);

  RectHead = Rect(0.0f, 0.0f, W, y);
  GUI::DrawTexture(RectHead, Header);
  if (style) GUI::skin().horizontalSliderThumb = style;
  // The range comes from the keys value of the pass before, as the zoom slider is read afterwards.
  // Going from 10 to 20 keys at W = 1000 changes the upper bound from 4200 to 1600 one pass later.
  hSliderValue = GUI::HorizontalSlider(Rect(q4, sliderY, W / 5.0f, 40.0f), hSliderValue, 0.0f, W * 52.0f / keys - W);
  vSliderValue = GUI::HorizontalSlider(Rect(W - q4 - W / 5.0f, sliderY, W / 5.0f, 40.0f), vSliderValue, 5.0f, 20.0f);
  keys = vSliderValue;

  auto square = [&](int n) {
    // For Y = 216 the squares are 108 wide, start 54 below the top and so sit in the middle of the
    // header; a step of 3 in n moves them by 162.
    return Rect(W * 0.5f - static_cast<float>(n * (Y / 4)) - q8, static_cast<float>(Y / 2 - Y / 4), q2, q2);
  };
  const Rect hold = square(5), first = square(2), second = square(-1), third = square(-4);
  GUI::DrawTexture(hold, sustain ? SustainButton_1 : SustainButton_2);
  DrawInstruments(first, second, third);
  const GUIStyle plain;
  // The pictures are already drawn at this point, so a press shows in them from the next pass on.
  if (GUI::Button(hold, "", plain)) ToggleSustain();
  if (GUI::Button(first, "", plain)) SelectInstrument(1);
  if (GUI::Button(second, "", plain)) SelectInstrument(2);
  if (GUI::Button(third, "", plain)) SelectInstrument(3);

  const float w = W / keys, hS = hSliderValue;
  for (std::size_t k = 0; k < kWhiteKeys; ++k) {
    const float x = w * static_cast<float>(k) - hS;
    playRects[k] = Rect(x, H * 0.5f + y, w, H * 0.5f);
    Rects[k] = Rect(x, y, w, H);
    // White keys without an upper zone are skipped and keep their initial Rect; RectField answers
    // null for them.
    if (values2[k] != -10.0f) topRects[k] = Rect(w * values2[k] - hS, y, k == kWhiteKeys - 1 ? w : w * 0.5f, H * 0.5f);
  }
  // A black key is as wide as a white one and straddles the edge between two. With w = 100 and hS
  // = 2100, j = 15 has white key 21 to its left and spans 50 to 150.
  for (std::size_t j = 0; j < kBlackKeys; ++j)
    playRects[kWhiteKeys + j] = Rect(w * static_cast<float>(values1[j]) + w * 0.5f - hS, y, w, H * 0.5f);
  DrawKeys();
}

Rect* PianoTouchScript_v01::RectField(std::string_view name) {
  if (name == "RectHead") return &RectHead;
  if (auto k = Number(name, "RectTop", "", false, kWhiteKeys)) {
    return values2[static_cast<std::size_t>(*k)] != -10.0f ? &topRects[static_cast<std::size_t>(*k)] : nullptr;
  }
  // The patterns exclude one another, since whatever is left over besides the number makes Number
  // fail; the order of these tries decides nothing.
  if (auto k = Number(name, "Rect", "Image", false, kWhiteKeys)) return &Rects[static_cast<std::size_t>(*k)];
  if (auto j = Number(name, "Rect", "b", false, kBlackKeys)) return &playRects[kWhiteKeys + static_cast<std::size_t>(*j)];
  if (auto k = Number(name, "Rect", "", false, kWhiteKeys)) return &playRects[static_cast<std::size_t>(*k)];
  return nullptr;
}

AudioSource* PianoTouchScript_v01::SoundField(std::string_view name) {
  if (auto i = Number(name, "Sound", "x", true, kKeys)) return Sounds2[static_cast<std::size_t>(*i)].get();
  if (auto i = Number(name, "Sound", "", true, kKeys)) return Sounds1[static_cast<std::size_t>(*i)].get();
  return nullptr;
}

int* PianoTouchScript_v01::NoteField(std::string_view name) {
  auto i = Number(name, "Note", "", true, kKeys);
  // This points into the live array, so a write through it changes the key's state directly.
  return i ? &note[static_cast<std::size_t>(*i)] : nullptr;
}

bool* PianoTouchScript_v01::playedSoundField(std::string_view name) {
  auto i = Number(name, "playedSound", "", true, kKeys);
  return i ? &playedSound[static_cast<std::size_t>(*i)] : nullptr;
}
