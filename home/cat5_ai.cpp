/*
 * Wanders a cat between random points by steering its navigation agent and animator. The drawing
 * methods leave a point in Move_Pos; callers copy it to endPosition, which the marker, the agent
 * and the distance checks use. OnMove_Flag marks a cat on the move, and MoveTarget_MoveFlag locks
 * its current target until Stop clears both. Update starts moves by chance and stops them on
 * arrival or after standing too long.
 */
#include "home/cat5_ai.h"

#include "core/gamedata_value.h"
#include "core/pet_status_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/random/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

namespace {

bool ActiveSceneHas(const std::string& name) {
  return SceneManager::GetActiveScene().name.find(name) != std::string::npos;
}

}  // namespace

void Cat5_AI::Start() {
  _petdata = Handle<PetData>(gameObject()->GetComponent<PetData>());
  if (GameObject* model = P_Cat.get()) {
    animator = Handle<Animator>(model->GetComponentInChildren<Animator>());
    _navmeshagent = Handle<NavMeshAgent>(model->GetComponentInChildren<NavMeshAgent>());
  }
  const std::string& scene = SceneManager::GetActiveScene().name;
  if (scene == GamedataValue::Scene_Name_Indoor || scene == GamedataValue::Scene_Name_Outoor) {
    // In the indoor scene sleep decides the starting room, not the area the player is in.
    if (scene == GamedataValue::Scene_Name_Outoor) RandPosition();
    else if (_petdata && _petdata->pet_is_sleep) RandomBedRoomPosition();
    else RandomInDoorPosition();
    endPosition = Move_Pos;
    PlaceTarget();
    // The model is placed right on its first target, so the cat begins at rest.
    if (GameObject* model = P_Cat.get()) model->transform()->SetPosition(endPosition);
  } else {
    if (GameObject* area = MoveAreaIndoor.get()) {
      const Vector3 p = area->transform()->position();
      CatPos.x = p.x;
      CatPos.z = p.z;
    }
    if (GameObject* model = P_Cat.get()) model->transform()->SetPosition(CatPos);
  }
}

void Cat5_AI::Update() {
  Animator* anim = animator.get();
  if (_petdata && _petdata->pet_is_sleep) {
    // 30 lies outside the 0 to 9 rolled for a waking cat, so the two cannot be confused.
    if (anim) anim->SetInteger("pat", 30);
    return;
  }
  PlaceTarget();
  c_state = Random::Range(0, 10);
  if (anim) anim->SetInteger("pat", c_state);

  GameObject* model = P_Cat.get();
  const auto distanceToTarget = [&] {
    // Without a model the distance is 0, which counts as arrived and keeps the cat stopped.
    return model ? Vector3::Distance(model->transform()->position(), endPosition) : 0.0f;
  };
  const float dt = Time::deltaTime();

  if (!OnMove_Flag) {
    if (anim) {
      anim->SetBool("walk", false);
      anim->SetBool("y_walk", false);
      anim->SetBool("run", false);
    }
    if (Chance() && !MoveTarget_MoveFlag) {
      OnMove_Flag = true;
      Retarget();
      // A point within 0.8 is too near to lock, so a later roll may replace it.
      if (Vector3::Distance(transform()->position(), endPosition) > 0.8f) {
        MoveTarget_MoveFlag = true;
        SpeedPattern();
      }
      distance = distanceToTarget();
      if (distance == last_distanceA) time_addA += dt;
      if (distance < 0.4f || time_addA > 2.0f) {
        Stop();
        time_addA = 0.0f;
      }
      last_distanceA = distance;
    }
  }
  // Not an else: a move begun above releases the agent in the same frame.
  if (OnMove_Flag) {
    if (Chance() && !MoveTarget_MoveFlag) {
      Retarget();
      SpeedPattern();
    }
    if (NavMeshAgent* agent = _navmeshagent.get()) {
      agent->SetIsStopped(false);
      agent->SetSpeed(speed);
    }
  }
  distance = distanceToTarget();
  // An exactly unchanged distance means the model is standing still. Two seconds of such frames
  // give up the target, which frees a cat that cannot reach its point.
  if (distance == last_distanceB) time_addB += dt;
  if (distance < 0.4f || time_addB >= 2.0f) {
    Stop();
    time_addB = 0.0f;
  }
  last_distanceB = distance;
}

// True with a chance of 1 in 2 * Vitality per call: at the default 50, about one frame in 100. A
// higher Vitality therefore makes moves rarer.
bool Cat5_AI::Chance() const { return Random::Range(0.0f, 2.0f * Vitality) < 1.0f; }

void Cat5_AI::PlaceTarget() {
  if (GameObject* marker = MoveTarget.get()) marker->transform()->SetPosition(endPosition);
}

// If nothing can be drawn, Move_Pos still holds the last point and that one is used again.
void Cat5_AI::Retarget() {
  RandPosition();
  endPosition = Move_Pos;
  PlaceTarget();
  if (NavMeshAgent* agent = _navmeshagent.get()) agent->SetDestination(endPosition);
}

void Cat5_AI::SpeedPattern() {
  if (Animator* anim = animator.get()) {
    anim->SetBool("y_walk", false);
    anim->SetBool("walk", false);
    anim->SetBool("run", false);
  }
  // The upper bound is exclusive: 0 to 3 run at 3.5 and 4 walks at 1.5, so four moves in five are
  // runs.
  const int r = Random::Range(0, 5);
  speed = r <= 3 ? 3.5f : 1.5f;
  if (Animator* anim = animator.get()) anim->SetBool(r <= 3 ? "run" : "walk", true);
}

void Cat5_AI::Stop() {
  OnMove_Flag = false;
  MoveTarget_MoveFlag = false;
  if (Animator* anim = animator.get()) {
    anim->SetBool("y_walk", false);
    anim->SetBool("walk", false);
    anim->SetBool("run", false);
  }
  if (NavMeshAgent* agent = _navmeshagent.get()) agent->SetIsStopped(true);
}

void Cat5_AI::StopMove() { Stop(); }

// Stops first to drop the current move, then sets both flags itself, so Update does not draw
// another target before the cat arrives or gives up.
void Cat5_AI::MoveToOutDoorPosition() {
  StopMove();
  RandomOutDoorMiniPosition();
  endPosition = Move_Pos;
  PlaceTarget();
  if (NavMeshAgent* agent = _navmeshagent.get()) agent->SetDestination(endPosition);
  OnMove_Flag = true;
  MoveTarget_MoveFlag = true;
  SpeedPattern();
}

void Cat5_AI::RandPosition() {
  if (ActiveSceneHas(GamedataValue::Scene_Name_Indoor)) {
    PetStatusController* pets = PetStatusController::GetSingleton();
    // Returning here leaves Move_Pos as it was.
    if (!pets) return;
    if (pets->_currentIndoorStatue == PetStatusController::EnumIndoorStatus::Indoor) RandomInDoorPosition();
    else if (pets->_currentIndoorStatue == PetStatusController::EnumIndoorStatus::BedRoom) RandomBedRoomPosition();
  } else if (ActiveSceneHas(GamedataValue::Scene_Name_Outoor)) {
    RandomOutDoorPosition();
  }
}

void Cat5_AI::RandomInDoorPosition() {
  if (PetStatusController* pets = PetStatusController::GetSingleton()) DrawFrom(pets->_indoor_transform);
}

void Cat5_AI::RandomBedRoomPosition() {
  if (PetStatusController* pets = PetStatusController::GetSingleton()) DrawFrom(pets->_bedroom_transform);
}

void Cat5_AI::RandomOutDoorPosition() {
  if (PetStatusController* pets = PetStatusController::GetSingleton()) DrawFrom(pets->_outdoor_transform);
}

void Cat5_AI::RandomOutDoorMiniPosition() {
  if (GameObject* area = MoveAreaOutDoorMini.get()) DrawIn(area->transform());
}

// An empty list draws nothing: `Move_Pos` keeps the last point.
void Cat5_AI::DrawFrom(const std::vector<Handle<Transform>>& areas) {
  if (areas.empty()) return;
  const int index = Random::Range(0, static_cast<int>(areas.size()));
  DrawIn(areas[static_cast<std::size_t>(index)].get());
}

void Cat5_AI::DrawIn(Transform* area) {
  _point_get = Handle<Transform>(area);
  if (!area) return;
  // The area's scale serves as its size: centre x 10 with scale 4 gives points from 8 to 12. Its
  // rotation is not considered.
  const Vector3 scale = area->localScale();
  const Vector3 centre = area->position();
  L_xlimit = scale.x * 0.5f;
  R_xlimit = scale.x * -0.5f;
  F_zlimit = scale.z * -0.5f;
  B_zlimit = scale.z * 0.5f;
  Move_Pos.x = Random::Range(centre.x + R_xlimit, centre.x + L_xlimit);
  Move_Pos.z = Random::Range(centre.z + F_zlimit, centre.z + B_zlimit);
  // Height comes from the model, not from the area.
  Move_Pos.y = P_Cat ? P_Cat->transform()->localPosition().y : 0.0f;
}
