/*
 * Draws the menu shown after a song and acts on its two buttons. The gameplay and the main menu
 * are looked up on the same game object, and a button whose component is absent does nothing more
 * than the menu's own part.
 */
#include "minigames/guitar/end_of_song_menu.h"

#include "engine/core/game_object.h"
#include "engine/imgui/gui_layout.h"
#include "engine/platform/screen.h"
#include "minigames/guitar/guitar_gameplay.h"
#include "minigames/guitar/main_menu.h"
#include "minigames/guitar/song_data.h"

#include <cmath>
#include <string>

namespace {

// Rounds down, so 12.9 shows as "12".
std::string Whole(float v) { return std::to_string(static_cast<long long>(std::floor(v))); }

}  // namespace

void EndOfSongMenu::OnGUI() {
  if (!isVisible) return;
  UseCustomSkin();
  DrawBackToMainButton();
}

void EndOfSongMenu::DrawBackToMainButton() {
  // The area is centred across the screen and starts 20 pixels above its middle: on 1920 x 1080 it
  // begins at (710, 520).
  GUILayout::BeginArea(Rect(static_cast<float>(Screen::width()) / 2.0f - kWidth / 2.0f,
                            static_cast<float>(Screen::height()) / 2.0f - 20.0f, kWidth, kHeight));
  // This is the current skin's own button style, taken by reference, so the sizes stay on the skin
  // after this call. UseCustomSkin has to run first for them to land on the menu's skin.
  GUIStyle& style = *GUI::skin().button;
  style.fontSize = _songBtnFontSize;
  style.fixedHeight = static_cast<float>(_songBtnHeight);
  if (GUILayout::Button("RePlay")) {
    HideMenu();
    // A new play of the song from its start, which pays its own coins at its end.
    if (GuitarGameplay* game = gameObject()->GetComponent<GuitarGameplay>())
      game->StartPlaying(game->currentSong() < 0 ? 0 : game->currentSong());
  }
  if (GUILayout::Button("Back", GUILayout::Height(static_cast<float>(_songBtnHeight))))
    if (MainMenu* menu = gameObject()->GetComponent<MainMenu>()) menu->ExitByLittleGameControl();
  GUILayout::EndArea();
}

void EndOfSongMenu::DrawText() {
  GuitarGameplay* game = gameObject()->GetComponent<GuitarGameplay>();
  if (!game) return;
  const float hits = game->GetNumNotesHit();
  const float misses = game->GetNumNotesMissed();
  // The test avoids dividing by zero when no note was judged; 7 hits and 2 misses give 77.
  const float percent = hits + misses > 0.0f ? std::floor(hits * 100.0f / (hits + misses)) : 0.0f;
  const float x = static_cast<float>(Screen::width()) / 2.0f - 250.0f;
  const auto& playlist = game->GetPlaylist();
  const int song = game->currentSong();
  const std::string name =
      song >= 0 && song < static_cast<int>(playlist.size()) && playlist[song] ? playlist[song]->Name : "";
  GUI::Label(Rect(x, 20.0f, 500.0f, 50.0f), "Finished", *TextStyle);
  GUI::Label(Rect(x, 70.0f, 500.0f, 50.0f), name, *TextStyle);
  GUI::Label(Rect(x, 120.0f, 500.0f, 50.0f), "Score: " + Whole(game->GetScore()), *TextStyle);
  GUI::Label(Rect(x, 170.0f, 500.0f, 50.0f),
             "Notes: " + Whole(hits) + " / " + Whole(hits + misses) + " (" + Whole(percent) + "%)", *TextStyle);
  GUI::Label(Rect(x, 220.0f, 500.0f, 50.0f), "Streak: " + Whole(game->GetMaximumStreak()), *TextStyle);
}
