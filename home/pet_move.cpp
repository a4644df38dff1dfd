/*
 * Drives a cat from the joystick: sideways turns it, up and down move it through the NavMeshAgent.
 * Start must link the parts before Step can run. Step sets the yaw first, because the destination
 * is measured along the new forward direction.
 */
#include "home/pet_move.h"

#include "core/pet_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/time/time.h"

Vector3 PetMove::UnderTheHood::GetAccel() {
  const Vector2 stick = Input::joystickDirection();
  // Normalizing drops how far the stick is pushed and keeps its direction. Stick (0.5, 0.5) gives
  // y 0.58, which runs; (1, 0.5) gives 0.41, which walks.
  Vector3 s = Vector3(stick.x, stick.y, stick.y).normalized();
  s.x = -s.x;
  return s;
}

void PetMove::UnderTheHood::Step() {
  Transform* cat = navigator.get();
  if (!cat || !airplane) return;
  const float dt = Time::deltaTime();
  const Vector3 s = GetAccel();

  rotation_euler = Vector3(0.0f, 1.0f, 0.0f) * s.x * airplane->turn_rate * dt;
  // GetAccel negated x, so subtracting here makes a push to the right increase the yaw when
  // turn_rate is positive.
  snap_pos = cat->eulerAngles() - rotation_euler;
  cat->SetRotation(Quaternion::Euler(0.0f, snap_pos.y, 0.0f));

  airplane->velocity = Mathf::Lerp(airplane->velocity, airplane->thrust, dt * 6.0f);

  NavMeshAgent* agent = _nav_meshagent.get();
  if (s.y == 0.0f && s.x == 0.0f) {
    if (agent) agent->SetIsStopped(true);
    is_run = false;
    is_walk = false;
    return;
  }
  const bool running = s.y >= 0.5f || s.y <= -0.5f;
  if (agent) {
    agent->SetIsStopped(false);
    agent->SetSpeed(running ? 2.0f : 1.5f);
  }
  is_run = running;
  is_walk = !running;

  const Vector3 ahead = cat->forward() * airplane->velocity * dt;
  // Pulling back puts the target behind the cat without turning it round.
  snap_pos = s.y > 0.0f ? cat->position() + ahead : cat->position() - ahead;
  snap_pos.y = cat->position().y;
  if (agent) agent->SetDestination(snap_pos);

  // Adds frame time, so one second of movement is worth 1.
  if (PetStatusController* pets = PetStatusController::GetSingleton()) pets->ChangeCurrentPetDataHappy(dt);
}

void PetMove::Start() {
  under_the_hood.airplane = this;
  under_the_hood.navigator = Handle<Transform>(transform());
  NavMeshAgent* agent = gameObject()->GetComponent<NavMeshAgent>();
  under_the_hood._nav_meshagent = Handle<NavMeshAgent>(agent);
  // Step sets the yaw itself, so the agent must not turn the cat as well; OnDisable gives the
  // agent its turning back.
  if (agent) agent->SetAngularSpeed(0.0f);
}

void PetMove::Update() {
  if (under_the_hood.airplane) under_the_hood.Step();
}

void PetMove::OnDisable() {
  if (!under_the_hood.airplane) return;
  if (NavMeshAgent* agent = under_the_hood._nav_meshagent.get()) agent->SetAngularSpeed(360.0f);
}

void PetMove::SetPetLookAt(const Vector3& position) {
  Is_can_look = true;
  _lookat_pos = position;
  transform()->LookAt(position);
}
