/*
 * Turns touches into piano notes and draws the keys. Each key owns two voices, one in Sounds1 and
 * one in Sounds2, used in turn so that a repeated note starts on one while the other drops to
 * NoteOffVol. HandleTouches strikes and releases keys by their rectangles, and playedSound carries
 * the result to the drawing. CreateVoices has to fill the voices before a key can sound.
 */
#include "piano/piano_keyboard.h"

#include "engine/core/game_object.h"
#include "engine/debug/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

#include <cmath>
#include <string>

namespace {

// A touch position (origin bottom left) in GUI coordinates, the screen height read now.
Vector2 GuiPosition(Vector2 p) { return Vector2(p.x, static_cast<float>(Screen::height()) - p.y); }

// Takes the raw touch position, not the GUI one; the left and bottom edges count as inside, the
// right and top edges as outside.
bool OnScreen(Vector2 p) {
  return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(Screen::width()) &&
         p.y < static_cast<float>(Screen::height());
}

void Draw(const Rect& r, const std::shared_ptr<Texture2D>& t) { GUI::DrawTexture(r, t); }

}  // namespace

PianoKeyboard::PianoKeyboard(bool releaseAllNeedsAPlayingVoice)
    : releaseAllNeedsAPlayingVoice_(releaseAllNeedsAPlayingVoice) {}

bool PianoKeyboard::Sounding(int i) const {
  const AudioSource* a = Sounds1[static_cast<std::size_t>(i)].get();
  const AudioSource* b = Sounds2[static_cast<std::size_t>(i)].get();
  return (a && a->isPlaying()) || (b && b->isPlaying());
}

void PianoKeyboard::StrikeKey(int i) {
  if (i < 0 || i >= kKeys) return;
  const auto k = static_cast<std::size_t>(i);
  // note holds which voice is next: 1 picks Sounds1 and is then set to 2, any other value picks
  // Sounds2 and is set back to 1.
  const bool first = note[k] == 1;
  AudioSource* chosen = (first ? Sounds1 : Sounds2)[k].get();
  AudioSource* other = (first ? Sounds2 : Sounds1)[k].get();
  if (chosen) {
    if (chosen->isPlaying()) chosen->Stop();
    const int semitones = OctaveOffset + pitches1[k] + TransposeOffset;
    // Equal temperament: 12 semitones double the pitch and -12 halve it. An octave offset of 12
    // with a key at -5 gives 7, a factor of about 1.498. The pitch is set only here, so a new
    // transposition is heard from the next strike on.
    chosen->SetPitch(std::pow(2.0f, static_cast<float>(semitones) / 12.0f));
    chosen->SetVolume(CurrentVol);
  }
  if (other) other->SetVolume(NoteOffVol);
  if (chosen && chosen->clip()) chosen->Play();
  playedSound[k] = true;
  note[k] = first ? 2 : 1;
}

void PianoKeyboard::ReleaseKey(int i) {
  if (i < 0 || i >= kKeys) return;
  const auto k = static_cast<std::size_t>(i);
  // Cleared even under sustain: the key is drawn up and can be struck again while its sound holds.
  playedSound[k] = false;
  if (sustain) return;
  if (AudioSource* a = Sounds1[k].get(); a && a->isPlaying()) a->SetVolume(NoteOffVol);
  if (AudioSource* b = Sounds2[k].get(); b && b->isPlaying()) b->SetVolume(NoteOffVol);
}

void PianoKeyboard::ReleaseAllKeys() {
  playedSound.fill(false);
  if (sustain) return;
  // With this option a silent keyboard keeps its voice volumes; without it, each voice is set to
  // NoteOffVol regardless.
  if (releaseAllNeedsAPlayingVoice_) {
    bool any = false;
    for (int i = 0; i < kKeys && !any; ++i) any = Sounding(i);
    if (!any) return;
  }
  for (auto* voices : {&Sounds1, &Sounds2}) {
    for (const Handle<AudioSource>& v : *voices) {
      if (AudioSource* s = v.get()) s->SetVolume(NoteOffVol);
    }
  }
}

// Numbers outside 1 to 3 change nothing. Otherwise exactly one flag is set, and offset, clip and
// volume change together so that the next strike uses matching values.
void PianoKeyboard::SelectInstrument(int n) {
  if (n < 1 || n > 3) return;
  inst1 = n == 1;
  inst2 = n == 2;
  inst3 = n == 3;
  OctaveOffset = n == 1 ? Inst1Offset : n == 2 ? Inst2Offset : Inst3Offset;
  const std::shared_ptr<AudioClip>& clip = n == 1 ? Instrument1 : n == 2 ? Instrument2 : Instrument3;
  for (auto* voices : {&Sounds1, &Sounds2}) {
    for (const Handle<AudioSource>& v : *voices) {
      if (AudioSource* s = v.get()) s->SetClip(clip);
    }
  }
  CurrentVol = n == 1 ? Vol1 : n == 2 ? Vol2 : Vol3;
}

void PianoKeyboard::CreateVoices(bool keyByKey) {
  // Both branches give each key two voices with the first instrument's clip; they differ in
  // creation order. Here both voices of a key are made before the next key, below all of Sounds1
  // comes before Sounds2.
  if (keyByKey) {
    for (std::size_t i = 0; i < kKeys; ++i) {
      for (auto* voices : {&Sounds1, &Sounds2}) {
        AudioSource* s = GameObject::Create()->AddComponent<AudioSource>();
        s->SetClip(Instrument1);
        (*voices)[i] = s;
      }
    }
    return;
  }
  for (auto* voices : {&Sounds1, &Sounds2}) {
    for (Handle<AudioSource>& v : *voices) v = GameObject::Create()->AddComponent<AudioSource>();
  }
  for (auto* voices : {&Sounds1, &Sounds2}) {
    for (const Handle<AudioSource>& v : *voices) {
      if (AudioSource* s = v.get()) s->SetClip(Instrument1);
    }
  }
}

// slot runs from 1 to 10 and is not checked.
Vector2& PianoKeyboard::FingerPos(int slot) {
  Vector2* slots[] = {&fingerPos1, &fingerPos2, &fingerPos3, &fingerPos4, &fingerPos5,
                      &fingerPos6, &fingerPos7, &fingerPos8, &fingerPos9, &fingerPos10};
  return *slots[slot - 1];
}

void PianoKeyboard::StrikeUnder(Vector2 p, bool onlyReleased) {
  for (std::size_t j = 0; j < kKeys; ++j) {
    // A moving finger skips keys already down, so it strikes a key once on sliding onto it and not
    // again in each frame it stays there.
    if (onlyReleased && playedSound[j]) continue;
    if (playRects[j].Contains(p) || topRects[j].Contains(p)) StrikeKey(static_cast<int>(j));
  }
}

void PianoKeyboard::HandleTouches() {
  const int n = Input::touchCount();
  if (n < 1) {
    ReleaseAllKeys();
    return;
  }
  // The slots hold the same positions after every touch, so which keys lie under one is found once.
  for (int s = 1; s <= 10; ++s) FingerPos(s) = GuiPosition(Input::GetTouch(s <= n ? s - 1 : 0).position);
  std::array<bool, kKeys> covered{};
  for (std::size_t j = 0; j < kKeys; ++j) {
    for (int s = 1; s <= 10 && !covered[j]; ++s) {
      const Vector2 p = FingerPos(s);
      covered[j] = playRects[j].Contains(p) || topRects[j].Contains(p);
    }
  }
  for (int t = 0; t < n; ++t) {
    const Touch touch = Input::GetTouch(t);
    const Vector2 p = GuiPosition(touch.position);
    switch (touch.phase) {
      case TouchPhase::Began:
        if (OnScreen(touch.position)) StrikeUnder(p, false);
        break;
      case TouchPhase::Moved:
        if (OnScreen(touch.position)) StrikeUnder(p, true);
        break;
      case TouchPhase::Stationary:
        Debug::Log("Touch index " + std::to_string(touch.fingerId) + " is stationary at position " +
                   touch.position.ToString());
        break;
      case TouchPhase::Ended:
        Debug::Log("Touch index " + std::to_string(touch.fingerId) + " ended at position " + touch.position.ToString());
        break;
      case TouchPhase::Canceled:
        Debug::Log("Touch index " + std::to_string(touch.fingerId) + " cancelled");
        break;
    }
    for (std::size_t j = 0; j < kKeys; ++j) {
      // An ended touch still has a position in its last frame and covers its key, so that key is
      // released in the next frame.
      if (!covered[j]) ReleaseKey(static_cast<int>(j));
    }
  }
}

void PianoKeyboard::DrawKeys() const {
  for (std::size_t k = 0; k < kWhiteKeys; ++k) Draw(Rects[k], playedSound[k] ? WhiteKeyDown : WhiteKey);
  // Black keys follow the white ones in the index order and are drawn later, so they appear on
  // top.
  for (std::size_t i = kWhiteKeys; i < kKeys; ++i) Draw(playRects[i], playedSound[i] ? BlackKeyDown : BlackKey);
}

void PianoKeyboard::DrawInstruments(const Rect& first, const Rect& second, const Rect& third) const {
  Draw(first, inst1 ? Inst1Button_1 : Inst1Button_2);
  // At most one button is drawn as chosen: if several flags were set, the lowest instrument would
  // win.
  Draw(second, !inst1 && inst2 ? Inst2Button_1 : Inst2Button_2);
  Draw(third, !inst1 && !inst2 && inst3 ? Inst3Button_1 : Inst3Button_2);
}
