#pragma once

#include "engine/core/behaviour.h"
#include "engine/imgui/gui.h"

#include <memory>

// The base of the guitar game's immediate-mode menus: shown or hidden, with the scene's skin.
class BaseMenu : public Behaviour {
 public:
  std::shared_ptr<GUISkin> CustomSkin;
  GUIStyleRef TextStyle = std::make_shared<GUIStyle>();
  bool isVisible = false;

  void ShowMenu();
  void HideMenu();
  virtual void OnShowMenu() {}
  virtual void OnHideMenu() {}
  // The texture "BlackTransparent" over the whole screen.
  void DrawBackground();

  static void RegisterMethods(MethodTable& t);

 protected:
  void UseCustomSkin();
};
