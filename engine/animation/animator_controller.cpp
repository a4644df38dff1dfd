/*
 * Looks up states and parameters by exact name in linear scans, where the first match wins and a
 * miss gives null.
 */
#include "engine/animation/animator_controller.h"

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
  for (const AnimatorState& s : states) {
    if (s.name == stateName) return &s;
  }
  return nullptr;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
  for (const AnimatorControllerParameter& p : parameters) {
    if (p.name == parameterName) return &p;
  }
  return nullptr;
}

const AnimatorState* AnimatorController::EntryState() const {
  // A default name that matches no state gives null, without falling back to the first one.
  if (!defaultState.empty()) return FindState(defaultState);
  return states.empty() ? nullptr : &states.front();
}
