/*
 * Builds the how-to-play panel from the shared screen widgets and registers it by name. The panel
 * component sits on the outer object, while the visible parts hang under a child that starts
 * hidden.
 */
#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_sprite.h"
#include "screens/ui_panel_how_to_play.h"

namespace {

// The how-to-play panel: "UIPanelHowToPlay" with its root "_game_obj" (closed): the instructions and the
// close button.
GameObject* BuildUIPanelHowToPlay() {
  GameObject* go = MakeScreenRoot("UIPanelHowToPlay");
  auto* panel = go->AddComponent<UIPanelHowToPlay>();
  Transform* root = MakeWidgetNode("_game_obj", go->transform())->transform();
  panel->_game_obj = root->gameObject();

  MakeWidgetSprite("panel_bg", root, 0.0f, 0.0f, 480, 800, "panel_dim", 0)->SetAlpha(0.7f);
  MakeWidgetSprite("page", root, 0.0f, 40.0f, 440, 640, "panel_howtoplay", 1);
  MakeWidgetLabel("instructions", root, 0.0f, 60.0f, 400, 520,
                  "Tap a cat to choose it. Keep its food, sleep and fun bars up. Play the mini-games to earn coins.");
  // The button spans y -360 to -300, just below the page, whose bottom edge is at 40 - 320 = -280.
  MakeWidgetButton("ButtonClose", root, 0.0f, -330.0f, 200, 60, "button_close")
      ->AddOnClick(panel, &UIPanelHowToPlay::ButtonClose);

  // Only the child is switched off here, so the outer object with the panel component is not
  // deactivated along with it.
  root->gameObject()->SetActive(false);
  return go;
}

}  // namespace

void RegisterUIPanelHowToPlayPrefab() { Prefab::Register("UIPanelHowToPlay", BuildUIPanelHowToPlay); }
