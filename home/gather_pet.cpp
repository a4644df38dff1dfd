/*
 * Polls for a new touch and casts a ray from the main camera to see whether it landed on this
 * object, matched by name. The call sound plays even when there is no controller to gather the
 * cats.
 */
#include "home/gather_pet.h"

#include "core/audio_manager.h"
#include "core/pet_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "screens/ui_controller.h"

#include <limits>

namespace {
constexpr int kIgnoreRaycastLayer = 2;
// Clears bit 2 of the mask, so objects on that layer neither take the tap nor block it.
constexpr int kDefaultRaycastLayers = Physics::kAllLayers & ~(1 << kIgnoreRaycastLayer);
}  // namespace

void GatherPet::Update() {
  if (Input::touchCount() == 0 || UIController::IsMouseOverUI()) return;
  if (Input::GetTouch(0).phase != TouchPhase::Began) return;
  Camera* main = Camera::main();
  if (!main) return;
  RaycastHit hit;
  if (!Physics::Raycast(main->ScreenPointToRay(Input::mousePosition()), hit,
                        std::numeric_limits<float>::infinity(), kDefaultRaycastLayers)) {
    return;
  }
  if (!hit.gameObject() || hit.gameObject()->name() != gameObject()->name()) return;
  if (PetStatusController* pets = PetStatusController::s_singleton->get()) pets->GatherAllPet();
  if (_clip) AudioManager::PlaySound(_clip, true);
}
