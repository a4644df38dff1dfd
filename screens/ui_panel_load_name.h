#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/widgets/ui_label.h"

// The naming panel: asks for the player's name at the first home-scene start of an install. "IsLoadName" is
// stored before the panel shows, so a player who leaves without confirming keeps "Pet" and is not asked again.
class UIPanelLoadName : public Behaviour {
 public:
  static inline StaticValue<Handle<UIPanelLoadName>> instance;
  Handle<GameObject> _game_obj;
  static inline StaticValue<bool> is_on{false};
  Handle<UILabel> input_text;

  static void Show() { Set(true); }
  static void Hide() { Set(false); }

  void Awake() override;
  void Start() override;

  // The OK button and the field's submit: the field's text as it stands becomes the name. No click sound.
  void SureName();
  void InputTextEnd();

 private:
  static void Set(bool on);
};
