#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "core/cat_names.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "screens/ui_panel_clothesshop.h"

namespace {

// The cat shop's screen: "UIPanelClothesshop" with the labels of the cat's name and price and of the coin
// total; "_allpet" holding one display model per cat, named after it, in tag order; the arrows
// "ButtonLeft" and "ButtonRight"; "sure" (with the "ShowAds" button) for a cat owned and "buy" (with the
// "ButtonSureResObj" button) for one not owned; and "ClosePanelShop".
GameObject* BuildUIPanelClothesshop() {
  GameObject* go = MakeScreenRoot("UIPanelClothesshop");
  auto* shop = go->AddComponent<UIPanelClothesshop>();
  Transform* root = go->transform();

  shop->coin_label = MakeWidgetLabel("coin_label", root, 0.0f, 360.0f, 120, 40, "0");
  shop->clothes_label_name = MakeWidgetLabel("clothes_label_name", root, 0.0f, 280.0f, 200, 40, "");
  shop->clothes_label_price = MakeWidgetLabel("clothes_label_price", root, 0.0f, -180.0f, 120, 40, "");

  Transform* models = MakeWidgetNode("_allpet", root)->transform();
  for (const char* name : kCatNames) {
    GameObject* model = MakeWidgetNode(name, models, 0.0f, 40.0f);
    model->SetActive(false);
    shop->_allpet.emplace_back(model);
  }

  MakeWidgetButton("ButtonLeft", root, -190.0f, 40.0f, 70, 90, "button_left")
      ->AddOnClick(shop, &UIPanelClothesshop::ButtonLeft);
  MakeWidgetButton("ButtonRight", root, 190.0f, 40.0f, 70, 90, "button_right")
      ->AddOnClick(shop, &UIPanelClothesshop::ButtonRight);

  GameObject* sure = MakeWidgetNode("sure", root, 0.0f, -260.0f);
  MakeWidgetButton("ShowAds", sure->transform(), 0.0f, 0.0f, 200, 60, "button_owned")
      ->AddOnClick(shop, &UIPanelClothesshop::ShowAds);
  shop->sure = sure;
  GameObject* buy = MakeWidgetNode("buy", root, 0.0f, -260.0f);
  MakeWidgetButton("ButtonSureResObj", buy->transform(), 0.0f, 0.0f, 200, 60, "button_buy")
      ->AddOnClick(shop, &UIPanelClothesshop::ButtonSureResObj);
  shop->buy = buy;

  MakeWidgetButton("ClosePanelShop", root, 190.0f, 360.0f, 60, 60, "button_close")
      ->AddOnClick(shop, &UIPanelClothesshop::ClosePanelShop);
  return go;
}

}  // namespace

void RegisterUIPanelClothesshopPrefab() { Prefab::Register("UIPanelClothesshop", BuildUIPanelClothesshop); }
