/*
 * Keeps a menu's visible flag, calls a hook for derived menus on each show or hide, and gives them
 * a backdrop and a skin.
 */
#include "minigames/guitar/base_menu.h"

#include "engine/platform/screen.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"

void BaseMenu::RegisterMethods(MethodTable& t) {
  t.Add("ShowMenu", &BaseMenu::ShowMenu);
  t.Add("HideMenu", &BaseMenu::HideMenu);
}

void BaseMenu::ShowMenu() {
  // The flag is set before the hook, so an override already sees the new state.
  isVisible = true;
  OnShowMenu();
}

void BaseMenu::HideMenu() {
  isVisible = false;
  OnHideMenu();
}

void BaseMenu::DrawBackground() {
  GUI::DrawTexture(Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
                   Resources::LoadTexture("BlackTransparent"));
}

void BaseMenu::UseCustomSkin() {
  if (CustomSkin) GUI::SetSkin(CustomSkin);
}
