#include "content/prefabs/prefabs.h"

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/widgets/ui_atlas.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_toggle.h"
#include "engine/widgets/ui_tween.h"
#include "home/food.h"
#include "home/food_panel.h"
#include "home/panel_scene_kitchen.h"

#include <memory>
#include <string>

namespace {

constexpr float kSlideTime = 0.25f;
constexpr float kFlightTime = 0.6f;
// The panel is laid out on a portrait screen of 480 x 800 pixels, one unit a pixel.
constexpr float kDesignHalfHeight = 400.0f;

GameObject* Child(GameObject* parent, const char* name, Vector3 local = Vector3::zero()) {
  GameObject* go = GameObject::Create(name);
  go->SetLayer(UICamera::kUILayer);
  go->transform()->SetParent(parent->transform(), false);
  go->transform()->SetLocalPosition(local);
  return go;
}

UISprite* Picture(GameObject* go, const std::shared_ptr<UIAtlas>& atlas, const char* spriteName, int w, int h) {
  auto* sprite = go->AddComponent<UISprite>();
  sprite->SetAtlas(atlas);
  sprite->SetSpriteName(spriteName);
  sprite->SetDimensions(w, h);
  sprite->MakePixelPerfect();
  return sprite;
}

UIButton* Button(GameObject* go) {
  go->GetComponent<UISprite>()->SetAutoResizeBoxCollider(true);
  return go->AddComponent<UIButton>();
}

// Left, centre and right slot: the picture that slides, the count in its frame and the eat button, which
// passes its slot.
GameObject* Slot(GameObject* foodPanel, PanelSceneKitchen* panel, const char* name, float x,
                 const std::shared_ptr<UIAtlas>& atlas) {
  GameObject* slot = Child(foodPanel, name, Vector3(x, 0.0f, 0.0f));
  auto* food = slot->AddComponent<Food>();

  GameObject* picture = Child(slot, "sprites", Vector3(0.0f, 25.0f, 0.0f));
  food->sprites = Picture(picture, atlas, "", 64, 64);
  auto* slide = picture->AddComponent<UITweenPosition>();
  slide->duration = kSlideTime;
  slide->from = slide->to = Vector3(0.0f, 25.0f, 0.0f);
  slide->SetEnabled(false);

  GameObject* frame = Child(slot, "count", Vector3(30.0f, -12.0f, 0.0f));
  Picture(frame, atlas, "frame_count", 36, 24);
  food->label = Child(frame, "label")->AddComponent<UILabel>();

  GameObject* eat = Child(slot, "ButtonEatFood", Vector3(0.0f, -45.0f, 0.0f));
  Picture(eat, atlas, "button_eat", 90, 30);
  const Handle<GameObject> passed(slot);
  Button(eat)->onClick().push_back({Handle<Behaviour>(panel), {}, [passed](Behaviour& b, GameObject*) {
                                      static_cast<PanelSceneKitchen&>(b).ButtonEatFood(passed.get());
                                    }});
  return slot;
}

// The kitchen's food carousel with its own UI camera, the flying picture, and the 3D morsel with its effect.
GameObject* BuildKitchenPanel() {
  const std::shared_ptr<UIAtlas> atlas = UIAtlas::Load("Atlas/Kitchen");
  GameObject* top = GameObject::Create("PanelSceneKitchen");
  auto* panel = top->AddComponent<PanelSceneKitchen>();

  // Its own UI camera, far below the rooms so no ray of the room cameras reaches the widgets.
  GameObject* camera = GameObject::Create("KitchenUICamera");
  camera->SetTag("UICamera");
  camera->SetLayer(UICamera::kUILayer);
  camera->transform()->SetParent(top->transform(), false);
  camera->transform()->SetLocalPosition(Vector3(0.0f, -10000.0f, 0.0f));
  auto* lens = camera->AddComponent<Camera>();
  lens->SetOrthographic(true);
  lens->SetOrthographicSize(kDesignHalfHeight);
  lens->SetDepth(11.0f);
  camera->AddComponent<UICamera>();

  // Nearer its camera than the other screens are to theirs, so the open food panel is hit before them.
  GameObject* root = Child(camera, "_game_obj", Vector3(0.0f, 0.0f, 0.5f));
  root->SetActive(false);  // shown 0.5 s after the scene starts
  panel->_game_obj = root;

  // The carousel at the bottom of the screen, below the selected cat.
  GameObject* foodPanel = Child(root, "panel_food", Vector3(0.0f, -330.0f, 0.0f));
  panel->panel_food = foodPanel;
  panel->panel1 = Slot(foodPanel, panel, "panel1", -150.0f, atlas);
  panel->panel2 = Slot(foodPanel, panel, "panel2", 0.0f, atlas);
  panel->panel3 = Slot(foodPanel, panel, "panel3", 150.0f, atlas);
  auto* buttons = foodPanel->AddComponent<FoodPanel>();
  for (const auto& slot : {panel->panel1, panel->panel2, panel->panel3}) {
    buttons->_buttton.emplace_back(slot->transform()->Find("ButtonEatFood")->gameObject()->GetComponent<UIButton>());
  }

  GameObject* notice = Child(foodPanel, "nofoodpanel");
  Picture(notice, atlas, "notice_nofood", 300, 80);
  notice->SetActive(false);
  panel->nofoodpanel = notice;

  GameObject* left = Child(foodPanel, "ButtonLeft", Vector3(-210.0f, 25.0f, 0.0f));
  Picture(left, atlas, "arrow_left", 40, 60);
  Button(left)->AddOnClick(panel, &PanelSceneKitchen::ButtonLeft);
  GameObject* right = Child(foodPanel, "ButtonRight", Vector3(210.0f, 25.0f, 0.0f));
  Picture(right, atlas, "arrow_right", 40, 60);
  Button(right)->AddOnClick(panel, &PanelSceneKitchen::ButtonRight);

  // The flying picture goes from above its slot to the cat.
  GameObject* flying = Child(foodPanel, "snap_Food");
  panel->snap_Food = Picture(flying, atlas, "", 64, 64);
  panel->snap_Food->SetDepth(5);
  auto* flight = flying->AddComponent<UITweenPosition>();
  flight->duration = kFlightTime;
  flight->AddOnFinished(panel, &PanelSceneKitchen::MoveEnd);
  flying->SetActive(false);
  panel->sprite_end = Child(foodPanel, "sprite_end", Vector3(0.0f, 250.0f, 0.0f));

  // The toggle and the shop button stand at the right, beside the cat, between the top and bottom screens.
  // The toggle turns before its button's handler runs, so the handler's value is the one that stays.
  GameObject* toggle = Child(root, "toggle_panel", Vector3(200.0f, 130.0f, 0.0f));
  panel->sprite = {"button_food_closed", "button_food_open"};
  panel->ui_sprite = Picture(toggle, atlas, "button_food_closed", 70, 70);
  panel->toggle_panel = toggle->AddComponent<UIToggle>();
  Button(toggle)->AddOnClick(panel, &PanelSceneKitchen::ChangePanelStatus);

  GameObject* shop = Child(root, "OPenPanelFoodShop", Vector3(200.0f, 50.0f, 0.0f));
  Picture(shop, atlas, "button_shop", 70, 70);
  Button(shop)->AddOnClick(panel, &PanelSceneKitchen::OPenPanelFoodShop);

  // The morsel and its effect stand in the room; the scene puts them at the cat.
  GameObject* morsel = GameObject::Create("obj_food");
  morsel->transform()->SetParent(top->transform(), false);
  auto material = std::make_shared<Material>("food_morsel");
  material->SetMainTexture(Texture2D::whiteTexture());
  morsel->AddComponent<Renderer>()->SetSharedMaterials({material});
  morsel->SetActive(false);
  panel->obj_food = morsel;

  GameObject* effect = GameObject::Create("_effect_tohanguary");
  effect->transform()->SetParent(top->transform(), false);
  panel->_effect_tohanguary = effect->AddComponent<ParticleSystem>();
  effect->SetActive(false);
  return top;
}

}  // namespace

void RegisterPanelSceneKitchenPrefab() { Prefab::Register("PanelSceneKitchen", BuildKitchenPanel); }
