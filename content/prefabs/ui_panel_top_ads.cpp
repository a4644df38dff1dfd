#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_sprite.h"
#include "screens/ui_panel_top_ads.h"

namespace {

// The top banner switch: "UIPanelTopAds" with the banner's placeholder "_ads_top" along the top edge and the
// mini-game button "OpenGameScene" below the display's rows.
GameObject* BuildUIPanelTopAds() {
  GameObject* go = MakeScreenRoot("UIPanelTopAds");
  auto* top = go->AddComponent<UIPanelTopAds>();
  top->_ads_top = MakeWidgetSprite("_ads_top", go->transform(), 0.0f, 375.0f, 480, 50, "banner_placeholder", 0)->gameObject();
  MakeWidgetButton("OpenGameScene", go->transform(), 190.0f, 170.0f, 90, 60, "button_game")
      ->AddOnClick(top, &UIPanelTopAds::OpenGameScene);
  return go;
}

}  // namespace

void RegisterUIPanelTopAdsPrefab() { Prefab::Register("UIPanelTopAds", BuildUIPanelTopAds); }
