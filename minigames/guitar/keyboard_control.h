#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/input/input.h"

#include <array>

class ControlInput;

// Reports which string keys are held; the keys are the string buttons'.
class KeyboardControl : public Behaviour {
 public:
  static constexpr int ExecutionOrder = -30;

  Handle<::ControlInput> ControlInput;  // the one on this object
  std::array<KeyCode, 5> StringKeys{};

  void Start() override;
  void Update() override;

  void UpdateStringKeyArray();
  void CheckKeyCode(KeyCode code, int stringIndex);
};
