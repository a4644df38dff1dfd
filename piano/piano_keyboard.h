#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/imgui/gui.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

#include <array>
#include <memory>

class Texture2D;

// What both piano forms share: the 88 keys (0..51 the white keys A0 to C8, 52 + j the black key j, A#0 to A#7),
// their tables, two voices per key used in turn, striking and releasing, the sustain switch, the three
// instruments, and the per-frame touch handling against the touch zones of the latest GUI pass. Each form
// names the per-key state its own way (arrays in the first, one field per key in the second).
class PianoKeyboard : public Behaviour {
 public:
  static constexpr int kKeys = 88;
  static constexpr int kWhiteKeys = 52;
  static constexpr int kBlackKeys = 36;

  float H = 0.0f;
  float W = 0.0f;
  float keys = 0.0f;
  int yOffset = 0;
  bool hidesustain = false;
  bool sustain = true;
  int OctaveOffset = 0;
  int TransposeOffset = 0;
  std::shared_ptr<AudioClip> Instrument1;
  int Inst1Offset = -22;
  float Vol1 = 0.4f;
  std::shared_ptr<AudioClip> Instrument2;
  int Inst2Offset = -12;
  float Vol2 = 0.5f;
  std::shared_ptr<AudioClip> Instrument3;
  int Inst3Offset = -21;
  float Vol3 = 0.5f;
  Vector2 fingerPos1, fingerPos2, fingerPos3, fingerPos4, fingerPos5, fingerPos6, fingerPos7, fingerPos8, fingerPos9,
      fingerPos10;
  float hSliderValue = 0.0f;
  float vSliderValue = 10.0f;
  float CurrentVol = 0.0f;
  bool inst1 = true, inst2 = false, inst3 = false;
  std::shared_ptr<Texture2D> Header, WhiteKey, WhiteKeyDown, BlackKey, BlackKeyDown, SustainButton_1, SustainButton_2,
      Inst1Button_1, Inst1Button_2, Inst2Button_1, Inst2Button_2, Inst3Button_1, Inst3Button_2;
  GUIStyleRef style;
  Rect RectHead;

  // For black key j, the white key to its left.
  static constexpr std::array<int, kBlackKeys> values1 = {0,  2,  3,  5,  6,  7,  9,  10, 12, 13, 14, 16,
                                                          17, 19, 20, 21, 23, 24, 26, 27, 28, 30, 31, 33,
                                                          34, 35, 37, 38, 40, 41, 42, 44, 45, 47, 48, 49};
  // For white key k, the left edge of its upper touch zone in key widths; -10 where black keys cover it whole.
  static constexpr std::array<float, kWhiteKeys> values2 = {
      0,    1.5f, 2,   -10,   4.5f, 5,   -10,  -10, 8.5f, 9,   -10,   11.5f, 12,  -10, -10,   15.5f, 16,  -10,
      18.5f, 19,  -10, -10,   22.5f, 23, -10,  25.5f, 26,  -10, -10,  29.5f, 30,  -10, 32.5f, 33,  -10,   -10,
      36.5f, 37,  -10, 39.5f, 40,   -10, -10,  43.5f, 44,  -10, 46.5f, 47,   -10, -10, 50.5f, 51};
  // The semitone of each key counted from A0, less 24: the white keys, then the black keys, then one unused entry.
  static constexpr std::array<int, kKeys + 1> pitches1 = {
      -24, -22, -21, -19, -17, -16, -14, -12, -10, -9,  -7,  -5,  -4,  -2,  0,   2,   3,   5,   7,   8,   10, 12, 14,
      15,  17,  19,  20,  22,  24,  26,  27,  29,  31,  32,  34,  36,  38,  39,  41,  43,  44,  46,  48,  50,  51, 53,
      55,  56,  58,  60,  62,  63,  -23, -20, -18, -15, -13, -11, -8,  -6,  -3,  -1,  1,   4,   6,   9,   11,  13, 16,
      18,  21,  23,  25,  28,  30,  33,  35,  37,  40,  42,  45,  47,  49,  52,  54,  57,  59,  61,  64};

  // Sounds key i on its next voice: the other voice is turned down to NoteOffVol and runs on.
  void StrikeKey(int i);
  // Lets go of key i; with sustain off its playing voices are turned down.
  void ReleaseKey(int i);
  // The instrument n (1..3) for every key from its next strike; nothing sounding is touched.
  void SelectInstrument(int n);
  void ToggleSustain() { sustain = !sustain; }

  // The release of all keys, as the form does it.
  void ReleaseAllKeys();

  // Whether either voice of key i is playing.
  bool Sounding(int i) const;

 protected:
  // Whether a release of all keys turns the voices down only when one of them plays.
  explicit PianoKeyboard(bool releaseAllNeedsAPlayingVoice);

  // Makes the 176 voices, each an object of its own with one audio source holding Instrument1: key by key
  // (both voices of a key, then the next key), or all first voices, then all second voices, then the clips.
  void CreateVoices(bool keyByKey);
  // The touch handling of one frame (nothing else).
  void HandleTouches();
  Vector2& FingerPos(int slot);  // slot 1..10
  // The key drawing of a GUI pass: white keys over `Rects` (pressed when held), then black keys over their
  // `playRects`.
  void DrawKeys() const;
  // The instrument pictures, the chosen one in its first look, over the three squares.
  void DrawInstruments(const Rect& first, const Rect& second, const Rect& third) const;

  std::array<Handle<AudioSource>, kKeys> Sounds1, Sounds2;
  std::array<int, kKeys> note{};
  std::array<bool, kKeys> playedSound{};
  std::array<Rect, kWhiteKeys> Rects{};
  std::array<Rect, kKeys> topRects{};
  std::array<Rect, kKeys> playRects{};
  float NoteOffVol = 0.0f;

 private:
  void StrikeUnder(Vector2 p, bool onlyReleased);
  bool releaseAllNeedsAPlayingVoice_;
};
