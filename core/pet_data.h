#pragma once

#include "engine/core/behaviour.h"

#include <string>
#include <vector>

// One cat's persistent values. The store, not the component, carries a cat from scene to scene:
// every setter writes its key at once, and every change of a need is clamped to 0..100 with the
// rise that survives the clamp paid to the player as experience.
class PetData : public Behaviour {
 public:
  std::string PetName = "Pet";
  int PetTag = 0;
  float pet_data_default = 0.0f;
  float pet_data_eat = 0.0f;
  float pet_data_sleep = 0.0f;
  float pet_data_happy = 0.0f;
  bool pet_is_sleep = false;
  bool pet_is_buy = false;
  int pet_scene_tag = 0;
  // Experience for a whole need (100 points) by level number.
  std::vector<float> Status_Exp;

  void Awake() override;

  void InitData();
  void SetPetTag();
  int GetPetTag() const { return PetTag; }

  void SetPetDataDefault(float value);
  void SetPetDataEat(float value);
  void SetPetDataHappy(float value);
  void SetPetDataSleep(float value);
  float GetPetDataDefault() const { return pet_data_default; }
  float GetPetDataEat() const { return pet_data_eat; }
  float GetPetDataHappy() const { return pet_data_happy; }
  float GetPetDataSleep() const { return pet_data_sleep; }

  void ChangeDataDefault(float amount);
  void ChangeDataEat(float amount);
  void ChangeDataHappy(float amount);
  void ChangeDataSleep(float amount);
  void ChangeCurrentExp(float rise);

  void SetPetSleep(bool sleeping);
  bool GetPetIsSleep() const { return pet_is_sleep; }
  void SetPetIsBuy(bool owned);
  bool GetPetIsBuy() const { return pet_is_buy; }
  void SetPetSceneTag(int tag);
  int GetPetSceneTag() const { return pet_scene_tag; }

 private:
  void ChangeNeed(float& field, float amount, void (PetData::*setter)(float));
};
