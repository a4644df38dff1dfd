/*
 * Builds the shop menu as a hidden tree and registers its builder under "UIPanelShopButton". The
 * script on the outer object receives the background, the coin label, the row and both marks, and
 * the button clicks come back to it. The background and the coin label hang beside the row, so
 * they stay put while it slides.
 */
#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_tween.h"
#include "screens/ui_panel_shop_button.h"

namespace {

// The shop menu: "UIPanelShopButton" (always active) with its root "_game_obj", hidden at load: the dimmed
// background "panel_bg" that fades in, the coin label, the marks "pos1" and "pos2", and the button row
// "shopbutton_list" that slides from the one to the other, holding the five buttons.
GameObject* BuildUIPanelShopButton() {
  GameObject* go = MakeScreenRoot("UIPanelShopButton");
  auto* menu = go->AddComponent<UIPanelShopButton>();
  GameObject* rootObject = MakeWidgetNode("_game_obj", go->transform());
  Transform* root = rootObject->transform();
  menu->_game_obj = rootObject;

  UISprite* bg = MakeWidgetSprite("panel_bg", root, 0.0f, 0.0f, 480, 800, "dim", 0);
  auto* fade = bg->gameObject()->AddComponent<UITweenAlpha>();
  fade->from = 0.0f;
  fade->to = 0.8f;
  // The same 0.3 s as the row's slide, so the two finish together when started together.
  fade->duration = 0.3f;
  menu->panel_bg = bg->gameObject();
  menu->current_coin = MakeWidgetLabel("current_coin", root, 0.0f, 200.0f, 120, 40, "0", 4);

  menu->pos1 = MakeWidgetNode("pos1", root, 0.0f, -500.0f);
  menu->pos2 = MakeWidgetNode("pos2", root, 0.0f, 0.0f);
  // Starts at the height of "pos1"; the two values of -500 must change together for the row to
  // rest on its mark.
  GameObject* list = MakeWidgetNode("shopbutton_list", root, 0.0f, -500.0f);
  auto* slide = list->AddComponent<UITweenPosition>();
  slide->duration = 0.3f;
  // Both ends equal the start position, so a run before other ends are set leaves the row in
  // place.
  slide->from = slide->to = list->transform()->localPosition();
  menu->shopbutton_list = list;

  // Button positions are relative to the row: the food button at 120 stands at -380 with the row
  // at "pos1" and at 120 with it at "pos2".
  Transform* row = list->transform();
  MakeWidgetButton("OpenFoodPanel", row, 0.0f, 120.0f, 200, 60, "button_food")
      ->AddOnClick(menu, &UIPanelShopButton::OpenFoodPanel);
  MakeWidgetButton("OpenShopRoomScene", row, 0.0f, 40.0f, 200, 60, "button_cats")
      ->AddOnClick(menu, &UIPanelShopButton::OpenShopRoomScene);
  MakeWidgetButton("OpenCoinPanel", row, 0.0f, -40.0f, 200, 60, "button_coins")
      ->AddOnClick(menu, &UIPanelShopButton::OpenCoinPanel);
  MakeWidgetButton("OpenClothesPanel", row, 0.0f, -120.0f, 200, 60, "button_clothes")
      ->AddOnClick(menu, &UIPanelShopButton::OpenClothesPanel);
  MakeWidgetButton("ClosePanelShop", row, 190.0f, 200.0f, 60, 60, "button_close")
      ->AddOnClick(menu, &UIPanelShopButton::ClosePanelShop);

  rootObject->SetActive(false);
  return go;
}

}  // namespace

void RegisterUIPanelShopButtonPrefab() { Prefab::Register("UIPanelShopButton", BuildUIPanelShopButton); }
