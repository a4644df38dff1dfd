/*
 * Hides the overlay first, then puts the pet controller, if present, into its null state.
 */
#include "screens/ui_panel_default_state.h"

#include "core/pet_status_controller.h"

void UIPanelDefaultState::ClosePanel() {
  Hide();
  if (PetStatusController* pets = PetStatusController::GetSingleton()) pets->ChangeToNullState();
}
