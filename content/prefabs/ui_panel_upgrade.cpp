/*
 * Builds the level-up panel and registers its builder under "UIPanelUpgrade". The script on the
 * outer object receives the three labels, the effect and the sound, and the close button calls
 * back into it. The widgets hang under the child root, which starts inactive and so hides them
 * together.
 */
#include "content/audio/home_sounds.h"
#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_sprite.h"
#include "screens/ui_panel_upgrade.h"

namespace {

// The level-up panel: "UIPanelUpgrade" with its root "_game_obj" (closed): the new level, the player's
// name, the coins paid, the close button, the fanfare and the sparkle effect.
GameObject* BuildUIPanelUpgrade() {
  GameObject* go = MakeScreenRoot("UIPanelUpgrade");
  auto* panel = go->AddComponent<UIPanelUpgrade>();
  Transform* root = MakeWidgetNode("_game_obj", go->transform())->transform();
  panel->_game_obj = root->gameObject();

  MakeWidgetSprite("panel_bg", root, 0.0f, 0.0f, 480, 800, "panel_dim", 0)->SetAlpha(0.7f);
  MakeWidgetSprite("frame", root, 0.0f, 40.0f, 400, 420, "panel_levelup", 1);
  // The texts "1", "Pet" and "+0" are initial values; the script holds the labels so that it can
  // replace them.
  panel->level = MakeWidgetLabel("level", root, 0.0f, 160.0f, 120, 70, "1");
  panel->Player_name = MakeWidgetLabel("Player_name", root, 0.0f, 80.0f, 300, 44, "Pet");
  panel->get_coin = MakeWidgetLabel("get_coin", root, 0.0f, 0.0f, 200, 50, "+0");
  MakeWidgetButton("ButtonClose", root, 0.0f, -120.0f, 200, 60, "button_close")
      ->AddOnClick(panel, &UIPanelUpgrade::ButtonClose);
  // Placed at the level label's point so the sparkles centre on the number; under the root, it
  // stays inactive while the panel is closed.
  panel->_upgrade_effect = MakeWidgetNode("_upgrade_effect", root, 0.0f, 160.0f)->AddComponent<ParticleSystem>();
  panel->upgrade = GetHomeSounds().levelUp;

  root->gameObject()->SetActive(false);
  return go;
}

}  // namespace

void RegisterUIPanelUpgradePrefab() { Prefab::Register("UIPanelUpgrade", BuildUIPanelUpgrade); }
