/*
 * Ends the joystick walk by swapping its overlay for the regular panels, or restarts the scene
 * outright.
 */
#include "screens/ui_panel_happ_state.h"

#include "core/pet_status_controller.h"
#include "engine/scene/scene_manager.h"
#include "screens/ui_hud.h"
#include "screens/ui_panel_pet_state.h"
#include "screens/ui_panel_top_ads.h"

void UIPanelHappState::ClosePanel() {
  Hide();
  UIHUD::Show();
  UIPanelpetState::Show();
  if (PetStatusController* pets = PetStatusController::GetSingleton()) pets->ChangeToDefaultState();
}

void UIPanelHappState::ResetPosition() {
  UIPanelTopAds::HideBeforeSceneChange();
  // Loading the active scene under its own name builds it afresh.
  SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}
