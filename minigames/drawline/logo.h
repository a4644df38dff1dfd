#pragma once

#include "engine/core/behaviour.h"

class MethodTable;

// A splash that opens the scene "Main" after `sleepTime` seconds.
class Logo : public Behaviour {
 public:
  float sleepTime = 5.0f;

  static void RegisterMethods(MethodTable& table);

  void Start() override { Invoke("LoadMainScene", sleepTime); }
  void LoadMainScene();
};
