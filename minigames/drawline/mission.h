#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/math/color.h"

#include <string>

class LevelsManager;

// A mission object, named "Mission-" and its number: one grid size and its levels.
class Mission : public Behaviour {
 public:
  // The mission being played.
  static inline StaticValue<Handle<Mission>> wantedMission{};

  int ID = -1;
  bool isLocked = true;
  Color missionColor = Color::white();
  std::string missionTitle = "New Mission";
  int rowsNumber = 0;
  int colsNumber = 0;
  Handle<LevelsManager> levelsManagerComponent;

  void Awake() override { InitMission(); }
  void InitMission();
};
