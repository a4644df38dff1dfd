#pragma once

#include "minigames/guitar/base_menu.h"

// The end menu: "RePlay" plays the song again from its start, "Back" takes the flat payout home.
class EndOfSongMenu : public BaseMenu {
 public:
  static constexpr float kWidth = 500.0f;
  static constexpr float kHeight = 300.0f;

  int _songBtnFontSize = 40;
  int _songBtnHeight = 90;

  void OnGUI() override;
  void DrawBackToMainButton();
  void DrawText();

  static void RegisterMethods(MethodTable& t) { BaseMenu::RegisterMethods(t); }
};
