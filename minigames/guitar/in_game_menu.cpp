/*
 * Pauses the song when the menu opens and draws two centred buttons for as long as it is visible.
 * Both buttons act through components on the menu's own object: Resume hides the menu and starts
 * the SongPlayer again, Back hands over to MainMenu.
 */
#include "minigames/guitar/in_game_menu.h"

#include "engine/core/game_object.h"
#include "engine/imgui/gui_layout.h"
#include "engine/platform/screen.h"
#include "minigames/guitar/main_menu.h"
#include "minigames/guitar/song_data.h"
#include "minigames/guitar/song_player.h"

void InGameMenu::OnShowMenu() {
  if (SongPlayer* player = gameObject()->GetComponent<SongPlayer>()) player->Pause();
}

void InGameMenu::OnGUI() {
  if (!isVisible) return;
  UseCustomSkin();
  DrawButtons();
}

void InGameMenu::DrawButtons() {
  const GUIStyle& style = *GUI::skin().button;
  // Room for two buttons and one pair of margins. With a fixedHeight of 60 and margins of 4 and 4,
  // h is 128 and the area begins 64 above the middle of the screen.
  const float h = 2.0f * style.fixedHeight + static_cast<float>(style.margin.top + style.margin.bottom);
  GUILayout::BeginArea(Rect(static_cast<float>(Screen::width()) / 2.0f - kWidth / 2.0f,
                            static_cast<float>(Screen::height()) / 2.0f - h / 2.0f, kWidth, h));
  if (GUILayout::Button("Resume")) {
    HideMenu();
    if (SongPlayer* player = gameObject()->GetComponent<SongPlayer>()) player->Play();
  }
  if (GUILayout::Button("Back"))
    if (MainMenu* menu = gameObject()->GetComponent<MainMenu>()) menu->ExitByLittleGameControl();
  GUILayout::EndArea();
}

void InGameMenu::DrawText() {
  SongPlayer* player = gameObject()->GetComponent<SongPlayer>();
  const float w = static_cast<float>(Screen::width());
  GUI::Label(Rect(w / 2.0f - 250.0f, 20.0f, 500.0f, 60.0f), "Pause", *TextStyle);
  if (player && player->Song) GUI::Label(Rect(w / 2.0f - 250.0f, 80.0f, 500.0f, 60.0f), player->Song->Name, *TextStyle);
}
