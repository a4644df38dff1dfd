/*
 * Tests points against the union of the walkable rectangles, whose edges count as inside, and
 * steps the registered agents, which are held through handles.
 */
#include "engine/navigation/navigation_system.h"

#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>

bool NavigationSystem::IsWalkable(float x, float z) const {
  return std::any_of(areas_.begin(), areas_.end(),
                     [&](const Area& a) { return x >= a.xMin && x <= a.xMax && z >= a.zMin && z <= a.zMax; });
}

void NavigationSystem::Add(NavMeshAgent* agent) {
  if (std::find(agents_.begin(), agents_.end(), Handle<NavMeshAgent>(agent)) == agents_.end()) agents_.emplace_back(agent);
}

void NavigationSystem::Remove(NavMeshAgent* agent) {
  std::erase_if(agents_, [agent](const Handle<NavMeshAgent>& h) { return !h || h.get() == agent; });
}

void NavigationSystem::Advance(float scaledDt, float) {
  // Walks by index and rereads the size, so a list that grows meanwhile leaves no stale iterator;
  // dead handles go after the loop.
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    NavMeshAgent* a = agents_[i].get();
    if (a && a->isActiveAndEnabled()) a->Move(scaledDt, *this);
  }
  std::erase_if(agents_, [](const Handle<NavMeshAgent>& h) { return !h; });
}
