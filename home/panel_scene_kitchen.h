#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/statics.h"
#include "engine/math/vector3.h"

#include <string>
#include <vector>

class Food;
class ParticleSystem;
class UISprite;
class UIToggle;

// The kitchen panel: a three-slot carousel over the stored foods with arrows that turn it, a toggle that
// opens and closes the food panel, the food shop button and the notice shown when no food is stored. An eat
// button feeds one unit of its slot's food to the selected cat: the picture flies to the cat, becomes a 3D
// morsel while the cat eats, and 2 s later the carousel is refreshed. One feeding runs at a time.
//
// The component sits on an object that stays active; `_game_obj` is the root that Show and Hide switch, so
// a feeding under way outlives a hidden panel.
class PanelSceneKitchen : public Behaviour {
 public:
  static inline StaticValue<Handle<PanelSceneKitchen>> instance;
  Handle<GameObject> _game_obj;
  static inline StaticValue<bool> is_on{false};
  Handle<GameObject> panel1, panel2, panel3;  // left, centre, right; each carries a Food
  Handle<GameObject> nofoodpanel;
  Handle<GameObject> panel_food;
  int current_tag = 0;
  std::vector<std::string> food_value;
  // The toggle's pictures: element 0 while the food panel is closed, element 1 while it is open.
  std::vector<std::string> sprite;
  Handle<UISprite> ui_sprite;
  std::string food_1_name, food_2_name, food_3_name;
  Vector3 snap_position;
  bool is_eat_food = false;
  Handle<ParticleSystem> _effect_tohanguary;
  Handle<GameObject> sprite_end;
  Handle<UISprite> snap_Food;  // carries a position tween whose finish calls MoveEnd
  Handle<GameObject> obj_food;
  bool food_is_movedown = false;
  Handle<UIToggle> toggle_panel;
  bool panel_food_visible = false;

  void Awake() override;
  void Start() override;

  static void Show();
  static void Hide();
  // The food shop's refresh when it closes: the carousel again, if the food panel is open.
  static void IsChangedValue();

  // 0 refresh, 1 after a turn to the left, 2 after a turn to the right or a feeding.
  void ChangeFoodData(int direction);
  void TweenMovePoaition(UISprite* sprite, const Vector3& start, const Vector3& end);

  // Buttons.
  void ButtonLeft();
  void ButtonRight();
  void ChangePanelStatus();
  void ChangePanel();
  void OPenPanelFoodShop();
  void ButtonEatFood(GameObject* slot);

  // Feeding.
  void DealWithSpecialFood(const std::string& spriteName);
  void CreateFoodSprites(Food* food);
  void MoveEnd();
  void CheckPetEat();

  static void RegisterMethods(MethodTable& t);

 private:
  void _Show();
  void _Hide();
  Routine ShowLater();
  Routine EatEnd();
  // One side slot or the centre: shows entry `index` (or hides the slot's picture when there is none) and
  // slides the picture in when its food changed.
  void ShowSlot(GameObject* slot, int index, std::string& lastName, int direction);
  Vector3 SlideStart(const GameObject* slot, int direction) const;
  void PlayEffect();

  std::string flying_sprite_;  // the food of the feeding under way
};
