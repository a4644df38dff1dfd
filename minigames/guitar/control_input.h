#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

#include <array>

class GameObject;

// The state of the five strings. Keys and touches report which strings they hold; a string is held while a
// key or a touch holds it. Its press is sent while it is held and not pressed, so a press refused because
// two strings were held is tried again every frame; its release once nothing holds it. A string counts as
// just pressed from its accepted press until the clearing after the gameplay's hit test.
class ControlInput : public Behaviour {
 public:
  static constexpr int ExecutionOrder = -20;  // after the key and touch readers, before the gameplay
  static constexpr int NumStrings = 5;
  static constexpr float kPaddleHeld = 0.16f;
  static constexpr float kPaddleReleased = -0.06f;

  std::array<bool, NumStrings> ButtonsPressed{};
  std::array<bool, NumStrings> ButtonsJustPressed{};
  std::array<Handle<GameObject>, NumStrings> StringButtons;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void SaveReferencesToStringButtons();
  void ResetButtonsJustPressedArray();
  void OnStringChange(int stringIndex, bool pressed);
  bool IsButtonPressed(int index) const;
  bool WasButtonJustPressed(int index) const;
  int GetNumButtonsPressed() const;
  GameObject* GetStringButton(int index) const;

  // What the readers hold this frame.
  void SetKeyHeld(int index, bool held);
  void SetTouchHeld(int index, bool held);

 private:
  static bool InRange(int index) { return index >= 0 && index < NumStrings; }
  void SetString(int stringIndex, bool on);

  std::array<bool, NumStrings> keyHeld_{};
  std::array<bool, NumStrings> touchHeld_{};
};
