#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "screens/screens_config.h"
#include "screens/ui_hud.h"

namespace {

// The heads-up display: "UIHUD" with its root "_game_obj" (labels, experience bar, muted icon and
// eight buttons) and the layout holder "UIPosition". Laid out along the top of the screen.
GameObject* BuildUIHUD() {
  GameObject* go = MakeScreenRoot("UIHUD");
  auto* hud = go->AddComponent<UIHUD>();
  Transform* root = MakeWidgetNode("_game_obj", go->transform())->transform();
  hud->_game_obj = root->gameObject();

  // Top row: level, experience, coins, shop and sound.
  hud->current_level = MakeWidgetLabel("current_level", root, -205.0f, 365.0f, 50, 40, "1");
  hud->pro_currentExp = MakeWidgetBar("pro_currentExp", root, -105.0f, 365.0f, 130, 20, 0.0f);
  hud->current_coin = MakeWidgetLabel("current_coin", root, 25.0f, 365.0f, 100, 40, "0");
  MakeWidgetButton("OpenShopPanelButtonLayer", root, 125.0f, 365.0f, 80, 50, "button_shop")
      ->AddOnClick(hud, &UIHUD::OpenShopPanelButtonLayer);
  MakeWidgetButton("ChangeIsRecording", root, 205.0f, 365.0f, 60, 50, "button_sound")
      ->AddOnClick(hud, &UIHUD::ChangeIsRecording);
  hud->IsRecording = MakeWidgetSprite("IsRecording", root, 205.0f, 315.0f, 40, 40, "icon_muted", 4)->gameObject();

  // Second row: level panel, developer page, camera overlay.
  MakeWidgetButton("OpenLevelPanelButtonLayer", root, -195.0f, 300.0f, 80, 50, "button_level")
      ->AddOnClick(hud, &UIHUD::OpenLevelPanelButtonLayer);
  MakeWidgetButton("ButtonMore", root, -105.0f, 300.0f, 80, 50, "button_more")->AddOnClick(hud, &UIHUD::ButtonMore);
  MakeWidgetButton("OpenAR", root, -15.0f, 300.0f, 80, 50, "button_ar")->AddOnClick(hud, &UIHUD::OpenAR);

  // Third row: the scene switches and the mini-games.
  UIButton* indoor = MakeWidgetButton("_indoor", root, -190.0f, 235.0f, 90, 60, "button_indoor");
  indoor->AddOnClick(hud, &UIHUD::OpenIndoorScene);
  hud->_indoor = indoor->gameObject();
  UIButton* outdoor = MakeWidgetButton("_outdoor", root, -90.0f, 235.0f, 90, 60, "button_outdoor");
  outdoor->AddOnClick(hud, &UIHUD::OpenOutDoorScene);
  hud->_outdoor = outdoor->gameObject();
  UIButton* game = MakeWidgetButton("_buttongame", root, 190.0f, 235.0f, 90, 60, "button_game");
  game->AddOnClick(hud, &UIHUD::OpenGameEarnPanel);
  hud->_buttongame = game->gameObject();

  const ScreensConfig config = ScreensConfig::Load();
  hud->arSceneName = config.cameraOverlayScene;
  hud->developerPageUrl = config.developerPageUrl;

  auto* position = MakeWidgetNode("UIPosition", go->transform())->AddComponent<UIPosition>();
  position->widgetContainer = go->transform();
  return go;
}

}  // namespace

void RegisterUIHUDPrefab() { Prefab::Register("UIHUD", BuildUIHUD); }
