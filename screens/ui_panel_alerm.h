#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/time/routine.h"

// The eat and sleep alert bubbles of a home scene. Each visible bubble stands on the 2D layer just above the
// followed point (the cat's head) every frame; both hide while the shop menu or the level panel is open. Which
// bubble is up is the scene's; nothing here shows one again. Neither is placed or hidden in the first 3 s.
class UIpanelAlerm : public Behaviour {
 public:
  static inline StaticValue<Handle<UIpanelAlerm>> instance;
  Handle<Camera> _uiCamera;
  bool is_check = false;
  Handle<GameObject> panel_sleep;
  Handle<GameObject> panel_eat;
  Vector3 screenPos = Vector3::zero();
  Vector3 screenPos2 = Vector3::zero();
  Handle<GameObject> head_position;

  static constexpr float kStartDelay = 3.0f;
  static constexpr float kAbove = 0.25f;  // world units of the 2D layer

  static void CheckShow();
  void _CheckShow() { CheckPanelAlermVisible(); }
  void CheckPanelAlermVisible();
  // GamedataValue::eat_alerm_can_hide := var, then CheckShow.
  static void SetEatIsHide(bool var);
  static void SetSleepIsHide(bool var);
  void ButtonToEat() {}
  void ButtonToSleep() {}

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Routine WaitTimeToCheck();
  void ChackPosition(GameObject* bubble);
};
