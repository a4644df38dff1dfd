#pragma once

#include "core/pet_status_controller.h"
#include "home/camera_main_control.h"
#include "tests/support/headless_test.h"

#include <string>

// A home scene of the game's own content with the persistent managers of a normal start, and helpers
// for touches on the room.
class RoomsTest : public HeadlessTest {
 protected:
  void SetUp() override;
  // Marks cat `tag` (of the home scenes' names) as owned; before Enter.
  void Own(int tag);
  void Enter(const std::string& scene);
  PetStatusController* pets() const { return PetStatusController::GetSingleton(); }
  CameraMainControl* room() const { return CameraMainControl::instance->get(); }
  Transform* roomCamera() const { return room()->transform(); }
  GameObject* Named(const std::string& name) const;
  // The screen point of the centre of the named object's collider, seen by the main camera.
  Vector3 ScreenPointOf(const std::string& name) const;
  // Touch 0 begins on the named object's screen point in the next frame and ends there in the frame after.
  void TapObject(const std::string& name);
  // A widget collider over the whole screen, under the scene's UI camera.
  GameObject* CoverScreenWithWidget();
  // The selected cat's data after selecting cat `tag` by the controller.
  PetData* Select(int tag);
};
