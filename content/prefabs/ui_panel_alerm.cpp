#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_button.h"
#include "screens/ui_panel_alerm.h"

namespace {

// The need alerts: "UIpanelAlerm" with the bubbles "panel_eat" and "panel_sleep", both down; a scene puts up
// the one its room calls for and gives the point they follow.
GameObject* BuildUIpanelAlerm() {
  GameObject* go = MakeScreenRoot("UIpanelAlerm");
  auto* alerts = go->AddComponent<UIpanelAlerm>();
  UIButton* eat = MakeWidgetButton("panel_eat", go->transform(), 0.0f, 0.0f, 70, 60, "bubble_eat");
  eat->AddOnClick(alerts, &UIpanelAlerm::ButtonToEat);
  UIButton* sleep = MakeWidgetButton("panel_sleep", go->transform(), 0.0f, 0.0f, 70, 60, "bubble_sleep");
  sleep->AddOnClick(alerts, &UIpanelAlerm::ButtonToSleep);
  alerts->panel_eat = eat->gameObject();
  alerts->panel_sleep = sleep->gameObject();
  eat->gameObject()->SetActive(false);
  sleep->gameObject()->SetActive(false);
  return go;
}

}  // namespace

void RegisterUIpanelAlermPrefab() { Prefab::Register("UIpanelAlerm", BuildUIpanelAlerm); }
