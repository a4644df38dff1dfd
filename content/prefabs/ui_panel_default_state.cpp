#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_button.h"
#include "screens/ui_panel_default_state.h"

namespace {

// The default state's overlay: "UIPanelDefaultState" with its root "_game_obj" (hidden) and the close button
// "ClosePanel" at the bottom left.
GameObject* BuildUIPanelDefaultState() {
  GameObject* go = MakeScreenRoot("UIPanelDefaultState");
  auto* overlay = go->AddComponent<UIPanelDefaultState>();
  Transform* root = MakeWidgetNode("_game_obj", go->transform())->transform();
  overlay->_game_obj = root->gameObject();
  MakeWidgetButton("ClosePanel", root, -190.0f, -350.0f, 80, 60, "button_back")
      ->AddOnClick(overlay, &UIPanelDefaultState::ClosePanel);
  root->gameObject()->SetActive(false);
  return go;
}

}  // namespace

void RegisterUIPanelDefaultStatePrefab() { Prefab::Register("UIPanelDefaultState", BuildUIPanelDefaultState); }
