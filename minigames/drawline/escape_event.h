#pragma once

#include "engine/core/behaviour.h"
#include "engine/time/routine.h"

#include <string>

class MethodTable;

// The back key of a menu scene: the exit dialog, or a scene loaded by name.
class EscapeEvent : public Behaviour {
 public:
  std::string sceneName;
  bool leaveTheApplication = false;

  static void RegisterMethods(MethodTable& table);

  void Update() override;
  void OnEscapeClick();

 private:
  Routine LoadSceneAsync();
};
