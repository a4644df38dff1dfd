#pragma once

#include "piano/piano_keyboard.h"

#include <string_view>

class AudioSource;

// The second piano form: the same keyboard with a zoom slider (5 to 20 white keys across the screen), a header a
// fifth of the screen high, and no coins, no way out and no advertisement. Its per-key state goes by one name per
// key: "Sound", "Sound1" ... "Sound87" and "Soundx" ... "Sound87x" (the voices), "Note" ... "Note87",
// "playedSound" ... "playedSound87", "Rect0" ... "Rect51" (lower touch zones), "Rect0Image" ... "Rect51Image",
// "Rect0b" ... "Rect35b" (black keys) and the 31 upper touch zones "RectTop0" ... "RectTop51" of the white keys
// that have one.
class PianoTouchScript_v01 : public PianoKeyboard {
 public:
  PianoTouchScript_v01();

  void Start() override;
  void Update() override;
  void OnGUI() override;

  // Releases all keys; nothing in the scene is bound to it.
  void MouseUpMethod() { ReleaseAllKeys(); }

  // The per-key field of that name, or null when the form has none of it ("RectTop3", "Sound0", "Rect52").
  Rect* RectField(std::string_view name);
  AudioSource* SoundField(std::string_view name);
  int* NoteField(std::string_view name);
  bool* playedSoundField(std::string_view name);
};
