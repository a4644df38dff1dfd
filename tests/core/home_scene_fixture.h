#pragma once

#include "content/content.h"
#include "core/pet_data.h"
#include "core/pet_status_controller.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/headless_test.h"

#include <string>

// A home scene of the game's own content, with the persistent managers of a normal start.
class HomeSceneTest : public HeadlessTest {
 protected:
  void SetUp() override;
  // Loads `scene` (and wakes it) as the start of a home visit; does not run frames.
  void Enter(const std::string& scene);
  // Frames until the restore routine has run (0.5 s after the scene starts).
  void PassRestore();
  PetStatusController* pets() const { return PetStatusController::s_singleton->get(); }
  PetData* Cat(int tag) const;
  // Taps the centre of cat `tag`'s tap target as the main camera sees it, with touch 0 moving by `slop` pixels.
  void TapCat(int tag, float slop = 0.0f);
};
