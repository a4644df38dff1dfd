#pragma once

#include "minigames/little_game_exit.h"
#include "piano/piano_keyboard.h"

#include <memory>

class GUISkin;
class Texture2D;

// The piano of "PianoScene": its keys in arrays, a header strip a third of the screen high with the coin count,
// the scroll slider and the sustain and instrument buttons, and a back button. Every 20 s in the scene earns a
// coin, paid once when the player leaves by the back button (after one interstitial when one is ready) or Escape.
class PianoTouchScript : public PianoKeyboard {
 public:
  int movedowntopbar = 0;
  float time_add = 0.0f;
  float _screensize = 200.0f;
  float _buttonsize = 20.0f;
  Vector2 _buttonpos;
  std::shared_ptr<GUISkin> _guiskin;
  std::shared_ptr<Texture2D> BackButton, coin_bg, coin;
  int coin_num = 0;
  bool is_ads_show = true;

  using PianoKeyboard::note;
  using PianoKeyboard::NoteOffVol;
  using PianoKeyboard::playedSound;
  using PianoKeyboard::playRects;
  using PianoKeyboard::Rects;
  using PianoKeyboard::Sounds1;
  using PianoKeyboard::Sounds2;
  using PianoKeyboard::topRects;

  PianoTouchScript() : PianoKeyboard(false) {}

  void Start() override;
  void Update() override;
  void OnGUI() override;
  void OnDestroy() override;

  // Releases all keys; nothing in the scene is bound to it.
  void MouseUpMethod() { ReleaseAllKeys(); }
  // The first call of the visit pays the visit's coins and leaves for the selection scene; later ones do nothing.
  void EndLittleGame();
  void EarnCoin();
  // The interstitial has closed: leaves, once.
  void AdsCall();

 private:
  void BackPressed();

  LittleGameExit exit_;
};
