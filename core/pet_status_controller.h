#pragma once

#include "core/pet_data.h"
#include "core/pet_state.h"
#include "engine/core/behaviour.h"
#include "engine/core/statics.h"
#include "engine/math/vector3.h"

#include <memory>
#include <string>
#include <vector>

class AnimatorController;
class FollowCameraRig;
class GLAniController;
class UIPanelpetState;

// The home scene's manager of the household: the selected cat, which cats a scene shows, the cameras and tap
// targets that go with the selection, the sleep toggle, and every change of the cats' needs (care, decay,
// time away).
class PetStatusController : public Behaviour {
 public:
  enum class EnumIndoorStatus { Indoor = 0, BedRoom = 1 };

  static inline StaticValue<Handle<PetStatusController>> s_singleton;

  // Authored in the scene.
  std::vector<Handle<PetData>> _allpetdata;  // the cat with tag t at index t
  std::shared_ptr<AnimatorController> _ani_None;
  std::shared_ptr<AnimatorController> _ani_Other;
  Handle<GameObject> _Joypad;
  Handle<FollowCameraRig> _cameracontrol;
  std::vector<Handle<Transform>> _indoor_transform, _bedroom_transform, _outdoor_transform;
  float alert_eat = 0.0f, alert_sleep = 0.0f, alert_happy = 0.0f;
  float reduce_default_value = 0.0f;
  float reduce_eat_value = 0.0f;
  float reduce_sleep_value = 0.0f;
  float reduce_happy_value = 0.0f;
  float add_sleep_value = 0.0f;
  Handle<GameObject> _camera_Role;
  Handle<GameObject> _camera_Ground;

  // Run-time state.
  Handle<PetData> _current_petdata;
  Vector3 _begin_point;
  EnumIndoorStatus _currentIndoorStatue = EnumIndoorStatus::Indoor;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Selection and state.
  void SetCurrentPetData(PetData* cat);
  void CleanCurrentPetData();
  void ChangeToNullState() { CleanCurrentPetData(); }
  void ChangePetState(PetState::EnumStatus state);
  void ChangeToDefaultState() { ChangePetState(PetState::EnumStatus::DEFAULT); }
  GameObject* GetCurrentPet() const;
  PetData* GetCurrentPetData() const { return _current_petdata.get(); }
  GLAniController* GetCurrentAnimation() const;
  void ChangePetToEat();
  void ChangeSleepStatus();
  void ChangeSleepStatus(bool asleep);

  // Scene set-up and switches.
  void InitPetVisible();
  void GatherAllPet();
  void ChangePetBoxVisible(bool on);
  void ChangeCamera(bool ground);
  void SetCurrentIndoorState(EnumIndoorStatus status) { _currentIndoorStatue = status; }
  static PetStatusController* GetSingleton() { return s_singleton->get(); }

  // Changes of the selected cat's needs; nothing happens when no cat is selected.
  void ChangeCurrentPetDataDefult(float amount);
  void ChangeCurrentPetDataEat(float amount);
  void ChangeCurrentPetDataHappy(float amount);
  void ChangeCurrentPetDataSleep(float amount);
  void ChangeCurrentPetData();

  // Changes of every owned cat, shown or not.
  void ChangeAllPetData(int minutes);
  void ChangeAllPetDataDefault(int minutes);
  void ChangeAllPetDataEat(int minutes);
  void ChangeAllPetDataHappy(int minutes);
  void ChangeAllPetDataSleep(int minutes);

  // Time away.
  int getSurplusTimeCount() const;
  void ChangeAllData();
  void InitAllData() { ChangeAllPetData(getSurplusTimeCount()); }
  static int timeChangeToSecond(int day, int hour, int minute, int second) {
    return day * 86400 + hour * 3600 + minute * 60 + second;
  }

  static void RegisterMethods(MethodTable& t);

 private:
  void ChangeSelectedNeed(void (PetData::*change)(float), float PetData::*need,
                          void (UIPanelpetState::*bar)(float, bool), float amount);
  Routine DecayRoutine();
  Routine RestoreRoutine();
  void TouchBegin(const Vector3& position);
  void TouchEnd(const Vector3& position);
  // The owned cats of the scene in index order, skipping empty slots.
  template <class F> void ForEachOwned(F f);
};
