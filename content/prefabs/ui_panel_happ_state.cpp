#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_button.h"
#include "screens/ui_panel_happ_state.h"

namespace {

// The joystick walk's overlay: "UIPanelHappState" with its root "_game_obj" (hidden), the close button
// "ClosePanel" and the reset button "ResetPosition" at the bottom.
GameObject* BuildUIPanelHappState() {
  GameObject* go = MakeScreenRoot("UIPanelHappState");
  auto* overlay = go->AddComponent<UIPanelHappState>();
  Transform* root = MakeWidgetNode("_game_obj", go->transform())->transform();
  overlay->_game_obj = root->gameObject();
  MakeWidgetButton("ClosePanel", root, -190.0f, -350.0f, 80, 60, "button_back")
      ->AddOnClick(overlay, &UIPanelHappState::ClosePanel);
  MakeWidgetButton("ResetPosition", root, 190.0f, -350.0f, 80, 60, "button_reset")
      ->AddOnClick(overlay, &UIPanelHappState::ResetPosition);
  root->gameObject()->SetActive(false);
  return go;
}

}  // namespace

void RegisterUIPanelHappStatePrefab() { Prefab::Register("UIPanelHappState", BuildUIPanelHappState); }
