#pragma once

#include "core/pet_data.h"
#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

#include <vector>

class Animator;
class NavMeshAgent;

// A cat's wandering while it is not selected: now and then it draws a point in one of its room's areas
// and walks or runs there with the agent on its model; a sleeping cat stays put. In the yard a call
// gathers the cats into a small area.
class Cat5_AI : public Behaviour {
 public:
  Handle<GameObject> P_Cat;  // the model: its position is the cat's, its name the tap target's
  Handle<GameObject> MoveTarget;
  Handle<GameObject> MoveAreaIndoor;
  Handle<GameObject> MoveAreaOutDoorMini;
  float L_xlimit = 1.5f, R_xlimit = -1.5f, F_zlimit = -2.0f, B_zlimit = 2.0f;
  float Vitality = 50.0f;
  Vector3 Move_Pos;
  int c_state = 0;
  bool OnMove_Flag = false;
  bool MoveTarget_MoveFlag = false;
  float speed = 0.0f;
  Vector3 endPosition;
  Handle<PetData> _petdata;

  void Start() override;
  void Update() override;

  void StopMove();
  void MoveToOutDoorPosition();

 private:
  void RandPosition();
  void RandomInDoorPosition();
  void RandomBedRoomPosition();
  void RandomOutDoorPosition();
  void RandomOutDoorMiniPosition();
  void DrawFrom(const std::vector<Handle<Transform>>& areas);
  void DrawIn(Transform* area);
  void SpeedPattern();
  void Retarget();
  void Stop();
  void PlaceTarget();
  bool Chance() const;

  Handle<Animator> animator;
  Handle<NavMeshAgent> _navmeshagent;
  Vector3 CatPos;
  float last_distanceA = 0.0f, last_distanceB = 0.0f;
  float distance = 0.0f;
  float time_addA = 0.0f, time_addB = 0.0f;
  Handle<Transform> _point_get;
};
