#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "screens/ui_panel_foodshop.h"

#include <string>

namespace {

constexpr int kFoods = 8;

// The food shop: "UIPanelfoodshop" (always active) with its root "_game_obj", hidden at load: the coin
// label, "_list_food" with the items "Food1" to "Food8" in two columns (each with "LabelPrice", "LabelNum"
// and its buy button "1" to "8", which passes itself), and the buttons "ClosePanel" and "More".
GameObject* BuildUIPanelfoodshop() {
  GameObject* go = MakeScreenRoot("UIPanelfoodshop");
  auto* shop = go->AddComponent<UIPanelfoodshop>();
  GameObject* rootObject = MakeWidgetNode("_game_obj", go->transform());
  Transform* root = rootObject->transform();
  shop->_game_obj = rootObject;

  MakeWidgetSprite("panel_bg", root, 0.0f, 0.0f, 480, 800, "dim", 0);
  shop->coin_label = MakeWidgetLabel("coin_label", root, 0.0f, 330.0f, 120, 40, "0", 4);

  Transform* list = MakeWidgetNode("_list_food", root)->transform();
  for (int i = 0; i < kFoods; ++i) {
    const float x = i % 2 == 0 ? -115.0f : 115.0f;
    const float y = 220.0f - 140.0f * static_cast<float>(i / 2);
    const std::string number = std::to_string(i + 1);
    Transform* item = MakeWidgetSprite("Food" + number, list, x, y, 210, 120, "food_1_" + number, 1)
                          ->transform();
    MakeWidgetLabel("LabelPrice", item, -50.0f, 35.0f, 80, 30, "0", 4);
    MakeWidgetLabel("LabelNum", item, 50.0f, 35.0f, 60, 30, "0", 4);
    MakeWidgetButton(number, item, 0.0f, -35.0f, 120, 40, "button_buy")->AddOnClick(shop, &UIPanelfoodshop::PanelBuyFood);
    shop->_list_food.emplace_back(item->gameObject());
  }

  MakeWidgetButton("ClosePanel", root, 190.0f, 330.0f, 60, 60, "button_close")
      ->AddOnClick(shop, &UIPanelfoodshop::ClosePanel);
  MakeWidgetButton("More", root, 0.0f, -340.0f, 160, 50, "button_more")->AddOnClick(shop, &UIPanelfoodshop::More);

  rootObject->SetActive(false);
  return go;
}

}  // namespace

void RegisterUIPanelfoodshopPrefab() { Prefab::Register("UIPanelfoodshop", BuildUIPanelfoodshop); }
