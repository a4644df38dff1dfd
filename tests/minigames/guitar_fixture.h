/*
 * Supplies the guitar minigame's tests with a silent song, shortcuts to the scene's objects, and
 * key presses timed to a beat. A test calls Open first, which fills the shared pointers, then
 * Play, which starts the song clock; the beat helpers depend on both. Input is timed by stepping
 * whole frames up to the target and shortening the last one to land on it.
 */
#pragma once

#include "content/audio/guitar_songs.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/widgets/ui_label.h"
#include "minigames/guitar/control_input.h"
#include "minigames/guitar/guitar_gameplay.h"
#include "minigames/guitar/main_menu.h"
#include "minigames/guitar/my_math.h"
#include "minigames/guitar/song_data.h"
#include "minigames/guitar/song_player.h"
#include "minigames/guitar/string_button.h"
#include "tests/minigames/minigame_fixture.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>




// The index is the string number, 0 to 4, as used by the helpers below.
inline constexpr std::array<KeyCode, 5> kKeys = {KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::F, KeyCode::G};

// A song of silent music, 120 beats a minute unless told otherwise.
inline std::shared_ptr<SongData> MakeSong(std::vector<Note> notes, float seconds = 60.0f, float bpm = 120.0f,
                                   float offset = 0.0f) {
  auto song = std::make_shared<SongData>();
  song->Name = "Test";
  song->BeatsPerMinute = bpm;
  song->AudioStartBeatOffset = offset;
  // One channel at 1000 samples a second, so 60 seconds make 60000 samples.
  song->BackgroundTrack = AudioClip::Create("music", static_cast<int>(seconds * 1000.0f), 1, 1000);
  song->Notes = std::move(notes);
  return song;
}

class GuitarTest : public MiniGameTest {
 protected:
  void Open() {
    Start("MusicGame");
    game = Find<GuitarGameplay>();
    menu = Find<MainMenu>();
    input = Find<ControlInput>();
    player = Find<SongPlayer>();
  }
  // Presses play with `song` as the only entry and runs the countdown until the clock starts.
  void Play(std::shared_ptr<SongData> song) {
    game->Playlist = {std::move(song)};
    menu->PlayStartGame();
    // The wait is capped at 600 frames, so a song that never starts ends the loop instead of
    // hanging it.
    for (int i = 0; i < 600 && !player->IsPlaying(); ++i) Step();
  }
  float Beat() { return player->GetCurrentBeat(false); }
  // Runs frames until the next one lands on `beat`, then that frame with `before` queued in it.
  template <class F>
  void AtBeat(float beat, F before) {
    // The arithmetic assumes 120 beats a minute, MakeSong's default. With 0.02 beats left, the
    // last frame lasts 0.01 seconds. The song must be playing, since only an advancing beat ends
    // the loop, and the target must still lie ahead, or the last step would have no positive
    // length.
    const float perFrame = MyMath::SecondsToBeats(kDt, 120.0f);
    while (Beat() + perFrame < beat) Step();
    before();
    Step(1, MyMath::BeatsToSeconds(beat - Beat(), 120.0f));
  }
  void RunToBeat(float beat) {
    AtBeat(beat, [] {});
  }
  // A key press: down in the frame on `beat`, up in the next.
  void PressAt(int string, float beat) {
    AtBeat(beat, [&] { KeyDown(kKeys[string]); });
    // The release takes a further frame, so the clock is one full frame past the beat on return.
    KeyUp(kKeys[string]);
    Step();
  }
  void HoldFrom(int string, float beat) {
    // The key stays down on return; the test releases it itself when the hold should end.
    AtBeat(beat, [&] { KeyDown(kKeys[string]); });
  }
  GameObject* NoteObject(std::size_t i) { return game->NoteObjects[i].get(); }
  Renderer* NoteRenderer(std::size_t i) { return NoteObject(i)->GetComponent<Renderer>(); }
  float NoteZ(std::size_t i) { return NoteObject(i)->transform()->position().z; }
  UILabel* Label(const Handle<UILabel>& h) { return h.get(); }
  GameObject* Button(int string) { return input->GetStringButton(string); }
  // The child is used without a null check, so the name must exist under that button.
  GameObject* Part(int string, const char* name) { return Button(string)->transform()->Find(name)->gameObject(); }

  // Null until Open runs, and valid only while that scene's objects live.
  GuitarGameplay* game = nullptr;
  MainMenu* menu = nullptr;
  ControlInput* input = nullptr;
  SongPlayer* player = nullptr;
};

