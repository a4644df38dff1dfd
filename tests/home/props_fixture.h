#pragma once

#include "core/pet_data.h"
#include "core/pet_status_controller.h"
#include "tests/support/headless_test.h"

#include <string>

class Collider;

// A home scene of the game's own content, with the persistent managers of a normal start, and touches on the
// props as the main camera sees them.
class PropsTest : public HeadlessTest {
 protected:
  void SetUp() override;
  // Loads `scene` (and wakes it); runs no frame.
  void Enter(const std::string& scene);
  PetStatusController* pets() const { return PetStatusController::s_singleton->get(); }
  PetData* Cat(int tag) const;
  // Turns cat `tag` back to the heading its model loads with, as a cat that has not wandered far yet.
  void TurnAsLoaded(int tag);
  // Selects cat `tag` by a tap on it, as the player does.
  void SelectByTap(int tag);
  // Touch 0 begins on the centre of the named active object's collider in the next frame and ends there in the
  // frame after; the centre must be on the screen.
  void TapObject(const std::string& name);
  // A widget collider over the whole screen, under the scene's widget camera.
  GameObject* CoverScreenWithWidget();
  // Touch 0 at the centre of `collider` as the main camera sees it.
  Vector3 ScreenPointOf(const Collider* collider) const;
};
