#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"

// The level panel: the level twice, the experience bar and the player's name in an editable field; its two
// button rows slide in as it opens. While it is open the other home screens keep out of its way.
class UIPanelLevel : public Behaviour {
 public:
  static inline StaticValue<Handle<UIPanelLevel>> instance;
  static inline StaticValue<bool> is_on{false};
  Handle<GameObject> _game_obj;
  Handle<UILabel> current_level;
  Handle<UILabel> current_level1;
  Handle<UISprite> pro_currentExp;
  Handle<GameObject> levelbutton_list1;  // with a position tween
  Handle<GameObject> levelbutton_list2;  // with a position tween
  Handle<GameObject> panel_bg;           // with an alpha tween
  Handle<UILabel> input_text;
  Handle<Transform> pos1_1, pos1_2;
  Handle<Transform> pos2_1, pos2_2;

  // The first row's marks sit this many units above where the row slides.
  static constexpr float kRow1Drop = 333.0f;

  static void Show();
  static void Hide();

  void Awake() override;
  void Start() override;

  virtual void ChangeCurrentLevel(int level);
  virtual void ChangeCurrentProExp(float current_exp, float max_exp);

  // Buttons.
  void ClosePanelLevel();
  void OpenHowToPlay();
  // The name field's submit: its text becomes the player's name.
  void InputTextEnd();

 private:
  void _Show();
  void _Hide();
  void PlayAnimation();
};
