#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_tween.h"
#include "screens/ui_panel_pet_state.h"

#include <string>

namespace {

constexpr int kBarWidth = 130;
constexpr int kBarHeight = 18;

struct BarParts {
  Handle<UISprite> bar;
  Handle<UILabel> label;
};

// A need bar under its own parent, with the low-need background behind it and the percent label to
// its right; the label fades out over 1 s when the panel says so.
BarParts MakeNeedBar(UIPanelpetState* panel, Transform* root, const std::string& need, const char* labelName, float x,
                     float y) {
  Transform* parent = MakeWidgetNode("Bar_" + need, root, x, y)->transform();
  MakeWidgetSprite("SpriteProgressBg", parent, 0.0f, 0.0f, kBarWidth, kBarHeight, "bar_low", 1)
      ->gameObject()
      ->SetActive(false);
  UISprite* bar = MakeWidgetBar("pro_" + need, parent, 0.0f, 0.0f, kBarWidth, kBarHeight, 0.0f);
  UILabel* label = MakeWidgetLabel(labelName, parent, 0.0f, 22.0f, 60, 24, "0%");
  auto* fade = label->gameObject()->AddComponent<UITweenAlpha>();
  fade->from = 1.0f;
  fade->to = 0.0f;
  fade->duration = 1.0f;
  fade->SetEnabled(false);
  fade->AddOnFinished(panel, "EndAlphaAnimation");
  label->gameObject()->SetActive(false);
  return {bar, label};
}

GameObject* MakeHidden(GameObject* go) {
  go->SetActive(false);
  return go;
}

// The needs panel: "UIPanelpetState" (always active) with its root "_game_obj", hidden at load: four
// bars, each under its "Bar_*" parent with a hidden "SpriteProgressBg" and a hidden percent label that
// fades out over 1 s; the state and room buttons "1" to "4"; the kitchen's eat button, the bedroom's
// sleep switch with its two faces and its two refill buttons (all hidden at load); the dimming
// overlay, the refill effect and the mini-game button. The bars stand at the sides, their percent labels
// above them, and the buttons below the selected cat, which the follow camera sees in the lower middle.
GameObject* BuildUIPanelpetState() {
  GameObject* go = MakeScreenRoot("UIPanelpetState");
  auto* panel = go->AddComponent<UIPanelpetState>();
  GameObject* rootObject = MakeWidgetNode("_game_obj", go->transform());
  Transform* root = rootObject->transform();
  panel->_game_obj = rootObject;

  BarParts mood = MakeNeedBar(panel, root, "default", "default_label_vale", -165.0f, -110.0f);
  BarParts eat = MakeNeedBar(panel, root, "eat", "eat_label_vale", 165.0f, -110.0f);
  BarParts happy = MakeNeedBar(panel, root, "happy", "happy_label_vale", -165.0f, -160.0f);
  BarParts sleep = MakeNeedBar(panel, root, "sleep", "sleep_label_vale", 165.0f, -160.0f);
  panel->pro_default = mood.bar;
  panel->default_label_vale = mood.label;
  panel->pro_eat = eat.bar;
  panel->eat_label_vale = eat.label;
  panel->pro_happy = happy.bar;
  panel->happy_label_vale = happy.label;
  panel->pro_sleep = sleep.bar;
  panel->sleep_label_vale = sleep.label;

  // "1" talk, "2" play, "3" kitchen, "4" bedroom.
  const char* faces[] = {"button_talk", "button_play", "button_kitchen", "button_bedroom"};
  for (int i = 0; i < 4; ++i) {
    MakeWidgetButton(std::to_string(i + 1), root, -180.0f + 120.0f * static_cast<float>(i), -270.0f, 100, 50, faces[i])
        ->AddOnClick(panel, &UIPanelpetState::OpenScene);
  }

  panel->_buttoneat =
      MakeHidden(MakeWidgetButton("_buttoneat", root, -180.0f, -325.0f, 100, 50, "button_eat")->gameObject());

  // The sleep switch is hit as a whole; one of its two faces shows.
  GameObject* sleepSwitch = MakeWidgetNode("_buttonsleep", root, -60.0f, -325.0f);
  sleepSwitch->AddComponent<BoxCollider>()->SetSize(Vector3(100.0f, 50.0f, 0.0f));
  sleepSwitch->AddComponent<UIButton>()->AddOnClick(panel, "ChangePetSleepStatus");
  panel->button_sleep_sprite[0] =
      MakeWidgetSprite("button_sleep_sprite0", sleepSwitch->transform(), 0.0f, 0.0f, 100, 50, "button_awake", 3)
          ->gameObject();
  panel->button_sleep_sprite[1] = MakeHidden(
      MakeWidgetSprite("button_sleep_sprite1", sleepSwitch->transform(), 0.0f, 0.0f, 100, 50, "button_asleep", 3)
          ->gameObject());
  panel->_buttonsleep = MakeHidden(sleepSwitch);

  UIButton* full = MakeWidgetButton("_buttonfull", root, 60.0f, -325.0f, 100, 50, "button_refill_coins");
  full->AddOnClick(panel, "PetFullSleepStatus");
  panel->_buttonfull = MakeHidden(full->gameObject());
  UIButton* fullAds = MakeWidgetButton("_buttonfullads", root, 180.0f, -325.0f, 100, 50, "button_refill_video");
  fullAds->AddOnClick(panel, "ShowRewardedAd");
  panel->_buttonfullads = MakeHidden(fullAds->gameObject());

  MakeWidgetButton("OpenGameEarnPanel", root, -180.0f, -375.0f, 100, 50, "button_game")
      ->AddOnClick(panel, "OpenGameEarnPanel");
  panel->hideSprite = MakeHidden(MakeWidgetSprite("hideSprite", root, 60.0f, -375.0f, 220, 50, "dim", 0)->gameObject());
  GameObject* effect = MakeHidden(MakeWidgetNode("_towake_effect", root, -60.0f, -325.0f));
  panel->_towake_effect = effect->AddComponent<ParticleSystem>();

  rootObject->SetActive(false);
  return go;
}

}  // namespace

void RegisterUIPanelpetStatePrefab() { Prefab::Register("UIPanelpetState", BuildUIPanelpetState); }
