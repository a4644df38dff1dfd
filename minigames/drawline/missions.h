#pragma once

#include "engine/core/behaviour.h"

#include <vector>

class Mission;

// The mission menu: loads the saved record and locks the missions it says are locked.
class Missions : public Behaviour {
 public:
  bool enableLockFeature = true;

  void Awake() override;

  static Mission* FindMissionById(int ID, const std::vector<Mission*>& missions);
};
