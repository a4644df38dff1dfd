#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

#include <array>

class ControlInput;

// Reports which strings the fingers rest on: a touch counts from its second frame while it stays on a
// string button's collider.
class TouchControl : public Behaviour {
 public:
  static constexpr int ExecutionOrder = -30;

  Handle<::ControlInput> ControlInput;  // the one on this object
  std::array<bool, 5> StringChanges{};

  void Start() override;
  void Update() override;
};
