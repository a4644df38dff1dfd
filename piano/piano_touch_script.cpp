/*
 * Runs one visit to the piano scene, from its layout to the payment on leaving. OnGUI draws the
 * screen and rewrites the key rectangles, and HandleTouches in Update reads them, so a scroll
 * reaches the touches only after the next GUI pass. Update also refreshes the screen size that
 * OnGUI lays out by and runs the coin clock. Escape, the back button and a closed interstitial all
 * lead to EndLittleGame, where exit_ lets one call through to pay and change scene.
 */
#include "piano/piano_touch_script.h"

#include "core/scene_status_controller.h"
#include "engine/debug/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

#include <string>

void PianoTouchScript::Start() {
  CreateVoices(true);
  playedSound.fill(false);
  note.fill(1);
  const int height = Screen::height();
  CurrentVol = Vol1;
  OctaveOffset = Inst1Offset;
  TransposeOffset = 0;
  yOffset = height / 3;
  H = static_cast<float>(Screen::height() - yOffset);
  W = static_cast<float>(Screen::width());
  keys = vSliderValue;
  // With the default vSliderValue of 10 and W = 1000 this is 6200 * 0.5 - 1000 = 2100; at the 62.5
  // pixels per key that OnGUI uses, white key 33 starts at the left edge.
  hSliderValue = (W * 62.0f / keys) * 0.5f - W;
}

void PianoTouchScript::Update() {
  if (Input::GetKey(KeyCode::Escape)) EndLittleGame();
  H = static_cast<float>(Screen::height() - yOffset);
  W = static_cast<float>(Screen::width());
  time_add += Time::deltaTime();
  if (time_add >= 20.0f) {
    // Starting again from 0 drops the surplus: a sum of 20.3 loses 0.3, and one long frame earns
    // one coin at most.
    time_add = 0.0f;
    ++coin_num;
  }
  HandleTouches();
}

void PianoTouchScript::OnDestroy() { exit_.Release(this, &PianoTouchScript::AdsCall); }

void PianoTouchScript::EndLittleGame() {
  if (!exit_.First()) return;
  EarnCoin();
  SceneManager::LoadScene("SelectLittleGameScene");
}

void PianoTouchScript::EarnCoin() {
  if (SceneStatusController* status = SceneStatusController::GetSingleton()) {
    status->ChangeCurrentCoin(coin_num);
  } else {
    Debug::LogWarning("Piano: no progress controller, " + std::to_string(coin_num) + " coins not paid");
  }
}

void PianoTouchScript::AdsCall() {
  if (exit_.Closed(this, &PianoTouchScript::AdsCall)) EndLittleGame();
}

// Showing the interstitial is no leave yet: a second press while it shows leaves at once.
void PianoTouchScript::BackPressed() {
  if (exit_.requested()) return;
  if (exit_.Offer(this, &PianoTouchScript::AdsCall, is_ads_show)) {
    is_ads_show = false;
    return;
  }
  EndLittleGame();
}

void PianoTouchScript::OnGUI() {
  // Y and M are whole pixels; their divisions by whole numbers truncate before they become floats.
  const int Y = yOffset, M = movedowntopbar;
  const float q4 = static_cast<float>(Y / 4), q8 = static_cast<float>(Y / 8), q40 = static_cast<float>(Y / 40),
              q80 = static_cast<float>(Y / 80), m2 = static_cast<float>(M / 2);
  const float y = static_cast<float>(Y), m = static_cast<float>(M), top = static_cast<float>(Y + M);

  RectHead = Rect(0.0f, m, W, y);
  GUI::DrawTexture(RectHead, Header);

  const float x0 = W * 0.25f - 2.0f * q4 - q8;
  const float yc = y / 3.8f - q40 + m;
  GUI::DrawTexture(Rect(x0, yc, y / 1.5f, q4), coin_bg);
  GUI::DrawTexture(Rect(x0 + (y / 1.5f - q4), yc, q4, q4), coin);
  GUIStyle coinStyle;
  coinStyle.fontSize = Y / 6;
  GUI::Label(Rect(x0 + y / 5.5f, yc + 5.0f, y / 1.5f, q4), std::to_string(coin_num), coinStyle);

  if (style) {
    GUI::skin().horizontalSliderThumb = style;
    style->fixedHeight = q8;
  }
  hSliderValue = GUI::HorizontalSlider(Rect(W * 0.5f + q4 - q8, y / 3.8f - q80 + m, y / 1.5f, q4), hSliderValue, 0.0f,
                                       W * 52.0f / keys - W);
  // Set after the slider, so the first pass still bounds the scroll by the value Start put in
  // keys. The upper bound, 52 key widths less W, brings the last white key to the right edge.
  keys = 16.0f;

  auto square = [&](int n) {
    // A larger n lies further left, and a step of 3 in n moves a square by 3 * q4: 270 pixels for
    // Y = 360.
    return Rect(W * 0.5f - static_cast<float>(n) * q4 - q8, y / 1.8f - q80 + m, y / 3.5f, y / 3.5f);
  };
  const Rect first = square(2), second = square(-1), third = square(-4);
  const GUIStyle plain;
  if (!hidesustain) {
    const Rect r = square(5);
    GUI::DrawTexture(r, sustain ? SustainButton_1 : SustainButton_2);
    if (GUI::Button(r, "", plain)) ToggleSustain();
  }
  DrawInstruments(first, second, third);
  if (GUI::Button(first, "", plain)) SelectInstrument(1);
  if (GUI::Button(second, "", plain)) SelectInstrument(2);
  if (GUI::Button(third, "", plain)) SelectInstrument(3);

  const float w = W / keys, hS = hSliderValue;
  for (std::size_t k = 0; k < kWhiteKeys; ++k) {
    const float x = w * static_cast<float>(k) - hS;
    // The keys fill the height from Y + M to the bottom. Half of M comes off each half, so with an
    // even M the upper zones end where these begin.
    playRects[k] = Rect(x, H * 0.5f + y + m2, w, H * 0.5f - m2);
    Rects[k] = Rect(x, top, w, H - m);
    // A black key covers half of each white neighbour, so a free upper zone is half a key wide;
    // the last key has no black key beside it and keeps its full width. An entry of -10 puts the
    // zone left of the screen, since the scroll starts at 0 or more.
    topRects[k] = Rect(w * values2[k] - hS, top, k == kWhiteKeys - 1 ? w : w * 0.5f, H * 0.5f - m2);
  }
  for (std::size_t j = 0; j < kBlackKeys; ++j) {
    playRects[kWhiteKeys + j] =
        Rect(w * static_cast<float>(values1[j]) + w * 0.5f - hS, top, w, H * 0.5f - m2);
  }
  DrawKeys();

  const float space = _screensize > 0.0f ? _screensize : 200.0f;
  const float s = static_cast<float>(Screen::width()) / space;
  // From here on coordinates count in units of `space` across the screen, so the key layout in
  // pixels has to be finished before this. With 200 units and a button of 20, the button takes the
  // rightmost tenth.
  GUI::SetMatrix(Matrix4x4::TRS(Vector3(1.0f, 1.0f, 1.0f), Quaternion::identity(), Vector3(s, s, 1.0f)));
  GUI::SetSkin(_guiskin);
  if (GUI::Button(Rect(space - _buttonsize, _buttonpos.y, _buttonsize, _buttonsize), BackButton)) BackPressed();
}
