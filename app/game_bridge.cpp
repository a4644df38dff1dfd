/*
 * Gathers the selected cat and the game's counters into one line of key=value pairs for the
 * runner. The pets controller, the cat, its state component and the game data may each be null, so
 * the line starts from placeholder values and overwrites only what is found, which keeps its shape
 * the same in every case.
 */
#include "app/game_bridge.h"

#include "app/text_format.h"
#include "content/scenes/home_scenes.h"
#include "core/game_data.h"
#include "core/gamedata_value.h"
#include "core/pet_data.h"
#include "core/pet_state.h"
#include "core/pet_status_controller.h"
#include "engine/scene/scene_manager.h"

namespace {

const char* StateName(PetState::EnumStatus s) {
  switch (s) {
    case PetState::EnumStatus::None: return "None";
    case PetState::EnumStatus::DEFAULT: return "DEFAULT";
    case PetState::EnumStatus::HAPPY: return "HAPPY";
    case PetState::EnumStatus::EAT: return "EAT";
    case PetState::EnumStatus::SLEEP: return "SLEEP";
  }
  return "None";
}

}  // namespace

std::string GameStatusLine() {
  std::string selected = "none";
  std::string state = "None";
  std::string needs = "none";
  if (PetStatusController* pets = PetStatusController::s_singleton->get()) {
    if (PetData* cat = pets->GetCurrentPetData()) {
      selected = cat->PetName;
      needs = ShortestFloat(cat->pet_data_default) + "," + ShortestFloat(cat->pet_data_eat) + "," +
              ShortestFloat(cat->pet_data_sleep) + "," + ShortestFloat(cat->pet_data_happy);
      // A cat without a PetState keeps state=None while its name and needs are still reported.
      if (PetState* s = cat->GetComponent<PetState>()) state = StateName(s->_CurrentStatus);
    }
  }
  int coins = 0, level = 0;
  float exp = 0.0f;
  // Without game data the three counters stay 0, so zeros in the line can also mean that there is
  // none.
  if (GameDataSpace::GameData* data = GameDataSpace::GameData::GetSingleton()) {
    coins = data->GetCurrentCoin();
    level = data->GetCurrentLevel();
    exp = data->GetCurrentExp();
  }
  return "status scene=" + SceneManager::GetActiveScene().name + " selected=" + selected + " state=" + state +
         " coins=" + std::to_string(coins) + " level=" + std::to_string(level) + " exp=" + ShortestFloat(exp) + " needs=" + needs;
}

void CreatePersistentManagers() { MakePersistentManagers(); }
