#include "core/pet_data.h"

#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "core/scene_status_controller.h"
#include "engine/core/game_object.h"
#include "home/swap_tex.h"

#include <algorithm>
#include <cmath>

void PetData::Awake() {
  SetEnabled(true);
  Status_Exp = GameSaveManager::GetStatusExp();
  InitData();
}

namespace {

// A stored need outside 0..100 (a damaged store) is taken as its nearest bound. This is no change
// of the need, so it pays no experience.
float StoredNeed(float value) { return std::clamp(value, 0.0f, 100.0f); }

}  // namespace

// Each setter writes back the value it was given, so after the first load every key of the cat
// exists in the store with its default.
void PetData::InitData() {
  SetPetTag();
  SetPetDataDefault(StoredNeed(GameSaveManager::getPetDataDefult(PetName)));
  SetPetDataEat(StoredNeed(GameSaveManager::getPetDataEat(PetName)));
  SetPetDataHappy(StoredNeed(GameSaveManager::getPetDataHappy(PetName)));
  SetPetDataSleep(StoredNeed(GameSaveManager::getPetDataSleep(PetName)));
  SetPetSleep(GameSaveManager::getPetIsSleep(PetName));
  SetPetIsBuy(GameSaveManager::getPetIsBuy(PetName));
}

// The tag follows the object's name, the keys follow PetName.
void PetData::SetPetTag() { PetTag = GamedataValue::GetPetTag(gameObject()->name()); }

void PetData::SetPetDataDefault(float value) {
  pet_data_default = value;
  GameSaveManager::SavePetDataDefult(PetName, value);
}
void PetData::SetPetDataEat(float value) {
  pet_data_eat = value;
  GameSaveManager::SavePetDataEat(PetName, value);
}
void PetData::SetPetDataHappy(float value) {
  pet_data_happy = value;
  GameSaveManager::SavePetDataHappy(PetName, value);
}
void PetData::SetPetDataSleep(float value) {
  pet_data_sleep = value;
  GameSaveManager::SavePetDataSleep(PetName, value);
}

void PetData::ChangeDataDefault(float amount) { ChangeNeed(pet_data_default, amount, &PetData::SetPetDataDefault); }
void PetData::ChangeDataEat(float amount) { ChangeNeed(pet_data_eat, amount, &PetData::SetPetDataEat); }
void PetData::ChangeDataHappy(float amount) { ChangeNeed(pet_data_happy, amount, &PetData::SetPetDataHappy); }
void PetData::ChangeDataSleep(float amount) { ChangeNeed(pet_data_sleep, amount, &PetData::SetPetDataSleep); }

void PetData::ChangeNeed(float& field, float amount, void (PetData::*setter)(float)) {
  // Not a number would pass every comparison below and be stored for good.
  if (std::isnan(amount)) amount = 0.0f;
  const float old = field;
  float now = old + amount;
  field = now;
  if (now <= 0.0f) {
    now = 0.0f;
    field = 0.0f;
  } else if (now >= 100.0f) {
    now = 100.0f;
    field = 100.0f;
  }
  // The rise is measured after the clamp: 98 raised by 5 pays for 2, a full need pays nothing.
  if (now - old > 0.0f) ChangeCurrentExp(now - old);
  (this->*setter)(now);
}

void PetData::ChangeCurrentExp(float rise) {
  SceneStatusController* progress = SceneStatusController::GetSingleton();
  if (!progress) return;
  const int level = progress->GetCurrentLevel();
  // A level without an entry is worth nothing.
  const float perNeed =
      level >= 0 && static_cast<std::size_t>(level) < Status_Exp.size() ? Status_Exp[static_cast<std::size_t>(level)] : 0.0f;
  progress->ChangeCurrentExp(rise / 100.0f * perNeed);
}

void PetData::SetPetSleep(bool sleeping) {
  pet_is_sleep = sleeping;
  GameSaveManager::SavePetIsSleep(PetName, sleeping);
  if (Swap_Tex* face = GetComponentInChildren<Swap_Tex>()) face->SetCurrentFace(sleeping ? 1 : 0);
}

void PetData::SetPetIsBuy(bool owned) {
  pet_is_buy = owned;
  GameSaveManager::SavePetIsBuy(PetName, owned);
}

void PetData::SetPetSceneTag(int tag) {
  pet_scene_tag = tag;
  GameSaveManager::SavePetSceneTag(PetName, tag);
}
