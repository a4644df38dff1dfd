#pragma once

#include "engine/core/object.h"
#include "engine/core/world.h"

#include <vector>

class NavMeshAgent;

// The world's walkable rectangles, and the agents it moves on scaled time in frame step 7.
class NavigationSystem : public EngineSystem {
 public:
  struct Area {
    float xMin, zMin, xMax, zMax;
  };

  void Advance(float scaledDt, float unscaledDt) override;

  void AddArea(const Area& area) { areas_.push_back(area); }
  void ClearAreas() { areas_.clear(); }
  bool IsWalkable(float x, float z) const;

  // Called by NavMeshAgent.
  void Add(NavMeshAgent* agent);
  void Remove(NavMeshAgent* agent);

 private:
  std::vector<Area> areas_;
  std::vector<Handle<NavMeshAgent>> agents_;
};
