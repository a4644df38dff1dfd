#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

#include <vector>

class GameObject;
class UILabel;

// The food shop overlay: the foods of group 0 with their prices and the counts the player owns, one unit
// sold a press once the level has reached the food's unlock level and the coins suffice. Closing it in the
// kitchen refreshes the food carousel.
class UIPanelfoodshop : public Behaviour {
 public:
  static inline StaticValue<Handle<UIPanelfoodshop>> instance;
  Handle<GameObject> _game_obj;
  static inline StaticValue<bool> is_on{false};
  Handle<UILabel> coin_label;
  std::vector<std::vector<int>> unlock_value;
  std::vector<std::vector<int>> price_value;
  // Item i sells food 0_i; each has the children "LabelPrice" and "LabelNum" with a label each.
  std::vector<Handle<GameObject>> _list_food;

  void Awake() override;
  void Start() override;

  static void Show();
  static void Hide();

  void ChangeCurrentCoin(int coin);
  void ChangeLabelContext();

  // Buttons.
  void PanelBuyFood(GameObject* button);
  void ClosePanel();
  void More();

  static void RegisterMethods(MethodTable& t);
};
