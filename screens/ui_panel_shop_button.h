#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

class GameObject;
class UILabel;

// The shop menu of the home scenes: the coin total and the ways to the food shop, the earn-money panel and
// the cat shop scene. While it is shown the kitchen panel is hidden, and the alerts, the needs panel's
// buttons and the heads-up display's scene buttons keep out of its way.
class UIPanelShopButton : public Behaviour {
 public:
  static inline StaticValue<Handle<UIPanelShopButton>> instance;
  Handle<GameObject> _game_obj;
  Handle<UILabel> current_coin;
  static inline StaticValue<bool> is_on{false};
  Handle<GameObject> shopbutton_list;  // carries a position tween
  Handle<GameObject> panel_bg;         // carries an alpha tween
  Handle<GameObject> pos1;
  Handle<GameObject> pos2;

  void Awake() override;
  void Start() override;

  static void Show();
  static void Hide();
  void PlayAnimation();
  virtual void ChangeCurrentCoin(int coin);
  void ChoiceSceneLabel() {}

  // Buttons.
  void ClosePanelShop();
  void OpenFoodPanel();
  void OpenCoinPanel();
  void OpenClothesPanel();
  void OpenShopRoomScene();

  static void RegisterMethods(MethodTable& t);
};
