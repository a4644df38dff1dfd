/*
 * Registers a builder under the name "UIPanelLoadName"; the object tree is made only when that
 * prefab is instantiated. The panel script sits on the outer screen object and keeps the child
 * root and the name label, while submitting the field and clicking the button both call back into
 * it.
 */
#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_input.h"
#include "screens/ui_panel_load_name.h"

namespace {

// The naming panel: "UIPanelLoadName" with its root "_game_obj" (closed): a prompt, the name field
// "input_text" and the OK button "SureName".
GameObject* BuildUIPanelLoadName() {
  GameObject* go = MakeScreenRoot("UIPanelLoadName");
  auto* panel = go->AddComponent<UIPanelLoadName>();
  Transform* root = MakeWidgetNode("_game_obj", go->transform())->transform();
  panel->_game_obj = root->gameObject();

  MakeWidgetSprite("panel_bg", root, 0.0f, 0.0f, 480, 800, "panel_dim", 0)->SetAlpha(0.7f);
  MakeWidgetSprite("frame", root, 0.0f, 40.0f, 400, 300, "panel_frame", 1);
  MakeWidgetLabel("prompt", root, 0.0f, 130.0f, 340, 44, "Your name");
  UILabel* name = MakeWidgetLabel("input_text", root, 0.0f, 50.0f, 300, 44, "");
  name->gameObject()->AddComponent<UIInput>()->AddOnSubmit(panel, &UIPanelLoadName::InputTextEnd);
  panel->input_text = name;
  MakeWidgetButton("SureName", root, 0.0f, -50.0f, 200, 60, "button_ok")->AddOnClick(panel, &UIPanelLoadName::SureName);

  // Switches off the child root alone: the outer object and its script stay active, so showing the
  // panel later means activating "_game_obj".
  root->gameObject()->SetActive(false);
  return go;
}

}  // namespace

void RegisterUIPanelLoadNamePrefab() { Prefab::Register("UIPanelLoadName", BuildUIPanelLoadName); }
