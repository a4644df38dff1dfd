#pragma once

#include "minigames/guitar/base_menu.h"

// The pause menu: showing it pauses the song; "Resume" goes on where it paused, "Back" takes the flat
// payout home.
class InGameMenu : public BaseMenu {
 public:
  static constexpr float kWidth = 500.0f;

  void OnShowMenu() override;
  void OnGUI() override;
  void DrawButtons();
  void DrawText();

  static void RegisterMethods(MethodTable& t) { BaseMenu::RegisterMethods(t); }
};
