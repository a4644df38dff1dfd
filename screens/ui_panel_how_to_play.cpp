/*
 * Plays the click, then leaves the closing to the inherited _Hide.
 */
#include "screens/ui_panel_how_to_play.h"

#include "core/audio_manager.h"

void UIPanelHowToPlay::ButtonClose() {
  AudioManager::PlayButtonClick();
  _Hide();
}
