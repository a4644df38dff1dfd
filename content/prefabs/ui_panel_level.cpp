#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_tween.h"
#include "screens/ui_panel_level.h"

namespace {

// The level panel: "UIPanelLevel" with its root "_game_obj" (closed): the dimmed background "panel_bg"
// with its fade, the two level labels, the experience bar, the name field "input_text", and two rows of
// buttons (close, how-to-play) that slide up into place between their marks.
GameObject* BuildUIPanelLevel() {
  GameObject* go = MakeScreenRoot("UIPanelLevel");
  auto* panel = go->AddComponent<UIPanelLevel>();
  Transform* root = MakeWidgetNode("_game_obj", go->transform())->transform();
  panel->_game_obj = root->gameObject();

  UISprite* bg = MakeWidgetSprite("panel_bg", root, 0.0f, 0.0f, 480, 800, "panel_dim", 0);
  bg->SetAlpha(0.0f);
  auto* fade = bg->gameObject()->AddComponent<UITweenAlpha>();
  fade->from = 0.0f;
  fade->to = 0.7f;
  fade->duration = 0.3f;
  panel->panel_bg = bg->gameObject();

  MakeWidgetSprite("frame", root, 0.0f, 120.0f, 400, 360, "panel_frame", 1);
  panel->current_level = MakeWidgetLabel("current_level", root, -120.0f, 250.0f, 80, 40, "1");
  panel->current_level1 = MakeWidgetLabel("current_level1", root, 0.0f, 180.0f, 120, 60, "1");
  panel->pro_currentExp = MakeWidgetBar("pro_currentExp", root, 0.0f, 110.0f, 300, 24, 0.0f);
  UILabel* name = MakeWidgetLabel("input_text", root, 0.0f, 30.0f, 260, 44, "Pet");
  name->gameObject()->AddComponent<UIInput>()->AddOnSubmit(panel, &UIPanelLevel::InputTextEnd);
  panel->input_text = name;

  // Row 1's marks sit 333 units above its slide, as the panel moves the row that much lower.
  panel->pos1_1 = MakeWidgetNode("pos1_1", root, 0.0f, -467.0f + UIPanelLevel::kRow1Drop)->transform();
  panel->pos1_2 = MakeWidgetNode("pos1_2", root, 0.0f, -120.0f + UIPanelLevel::kRow1Drop)->transform();
  panel->pos2_1 = MakeWidgetNode("pos2_1", root, 0.0f, -560.0f)->transform();
  panel->pos2_2 = MakeWidgetNode("pos2_2", root, 0.0f, -220.0f)->transform();

  GameObject* row1 = MakeWidgetNode("levelbutton_list1", root, 0.0f, -120.0f);
  row1->AddComponent<UITweenPosition>()->duration = 0.3f;
  MakeWidgetButton("ClosePanelLevel", row1->transform(), 0.0f, 0.0f, 200, 60, "button_close")
      ->AddOnClick(panel, &UIPanelLevel::ClosePanelLevel);
  panel->levelbutton_list1 = row1;

  GameObject* row2 = MakeWidgetNode("levelbutton_list2", root, 0.0f, -220.0f);
  row2->AddComponent<UITweenPosition>()->duration = 0.4f;
  MakeWidgetButton("OpenHowToPlay", row2->transform(), 0.0f, 0.0f, 200, 60, "button_help")
      ->AddOnClick(panel, &UIPanelLevel::OpenHowToPlay);
  panel->levelbutton_list2 = row2;

  root->gameObject()->SetActive(false);
  return go;
}

}  // namespace

void RegisterUIPanelLevelPrefab() { Prefab::Register("UIPanelLevel", BuildUIPanelLevel); }
