/*
 * Switches one cat between wandering by itself and the modes in which the player tends it.
 * ChangePetState is the hub: it turns the cat's components on or off, swaps the animator
 * controller, sets the face, then arranges camera and panels. Between switches, Update picks the
 * animation from the movement and sleep data. The component handles are fetched in Awake, so it
 * has to run before the first state change.
 */
#include "core/pet_state.h"

#include "core/audio_manager.h"
#include "core/gl_ani_controller.h"
#include "core/pet_data.h"
#include "core/pet_status_controller.h"
#include "core/repeat_state_machine.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/math/heading.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/follow_camera_rig.h"
#include "engine/scene/scene_manager.h"
#include "home/cat5_ai.h"
#include "home/pet_move.h"
#include "home/pet_touch.h"
#include "home/swap_tex.h"
#include "screens/ui_hud.h"
#include "screens/ui_panel_default_state.h"
#include "screens/ui_panel_happ_state.h"
#include "screens/ui_panel_pet_state.h"

namespace {

template <class T>
void SetOn(const Handle<T>& component, bool on) {
  // Skips a component the cat does not have, so callers need no null check.
  if (T* c = component.get()) c->SetEnabled(on);
}

// May be null, so callers test the result before use.
PetStatusController* Controller() { return PetStatusController::s_singleton->get(); }

}  // namespace

void PetState::Awake() {
  GameObject* go = gameObject();
  _cat_ai = Handle<Cat5_AI>(go->GetComponent<Cat5_AI>());
  _pet_move = Handle<PetMove>(go->GetComponentInChildren<PetMove>(true));
  _pet_touch = Handle<PetTouch>(go->GetComponent<PetTouch>());
  _anictl = Handle<GLAniController>(go->GetComponent<GLAniController>());
  _petdata = Handle<PetData>(go->GetComponent<PetData>());
  _nav_maesh = Handle<NavMeshAgent>(go->GetComponentInChildren<NavMeshAgent>(true));
  repeat = Handle<RepeatStateMachine>(go->GetComponent<RepeatStateMachine>());
  _animator = Handle<Animator>(go->GetComponentInChildren<Animator>(true));
  // Off until a state asks for them, which matches what ChangePetState sets for None.
  SetOn(_pet_move, false);
  SetOn(_pet_touch, false);
  SetOn(_anictl, false);
}

void PetState::Update() { PrcoessAniCtl(); }

void PetState::ChangePetState(EnumStatus state) {
  using S = EnumStatus;
  _CurrentStatus = state;
  PetStatusController* controller = Controller();
  const bool selected = state != S::None;

  // Wandering and walking.
  if (state == S::DEFAULT) {
    Cat5_AI* ai = _cat_ai.get();
    // The AI is stopped while still enabled, because the next step switches it off.
    if (ai && ai->enabled()) ai->StopMove();
  }
  // None leaves the cat to its AI, HAPPY hands it to PetMove, and DEFAULT, EAT and SLEEP make it
  // touchable.
  SetOn(_cat_ai, state == S::None);
  SetOn(_pet_move, state == S::HAPPY);
  SetOn(_pet_touch, state == S::DEFAULT || state == S::EAT || state == S::SLEEP);
  // Must come before Face(), since ChangeToSleep sends its trigger only through an enabled
  // GLAniController.
  SetOn(_anictl, selected);
  if (state == S::None || state == S::DEFAULT) SetOn(_nav_maesh, true);

  // Talk-back runs only while the cat faces the player.
  if (RepeatStateMachine* r = repeat.get()) {
    r->SetEnabled(state == S::DEFAULT);
    if (state == S::DEFAULT) AudioManager::EnterListenState();
    else AudioManager::ExitListenState();
  }

  // The controller swap comes before the face, so a sleeping cat's trigger reaches the new controller.
  if (Animator* animator = _animator.get(); animator && controller) {
    const auto& set = state == S::None ? controller->_ani_None : controller->_ani_Other;
    // With no controller assigned for the state, the current one stays.
    if (set) animator->SetRuntimeAnimatorController(set);
  }
  Face();

  switch (state) {
    case S::None:
      UIPanelDefaultState::Hide();
      UIPanelHappState::Hide();
      break;
    case S::DEFAULT:
      PlaceCamera(Vector3(0.0f, 1.5f, 2.6f), Vector3(15.0f, 180.0f, 0.0f));
      UIPanelDefaultState::Show();
      UIPanelHappState::Hide();
      UIPanelpetState::Show();
      break;
    case S::HAPPY:
      SetOn(_nav_maesh, true);
      if (controller) controller->ChangeCamera(false);
      PlaceCamera(Vector3(0.0f, 2.6f, -2.6f), Vector3(25.0f, 0.0f, 0.0f));
      UIHUD::Hide();
      UIPanelDefaultState::Hide();
      UIPanelHappState::Show();
      UIPanelpetState::Hide();
      break;
    case S::EAT:
    case S::SLEEP:
      SetOn(_nav_maesh, false);
      UIPanelDefaultState::Hide();
      UIPanelHappState::Hide();
      UIPanelpetState::Show();
      if (state == S::SLEEP) {
        if (UIPanelpetState* panel = UIPanelpetState::instance->get()) panel->ChangeSleepButtonStatus(GetIsSleep());
      }
      break;
  }
  ChangeCollderVisible(selected);
}

// In None a sleeping cat still gets its sleeping face, but the trigger is dropped because _anictl
// is disabled by then.
void PetState::Face() {
  Swap_Tex* face = gameObject()->GetComponentInChildren<Swap_Tex>(true);
  if (GetIsSleep()) {
    if (face) face->SetCurrentFace(1);
    ChangeToSleep();
  } else if (face) {
    face->SetCurrentFace(0);
  }
}

void PetState::PlaceCamera(const Vector3& offset, const Vector3& cameraEuler) {
  PetStatusController* controller = Controller();
  FollowCameraRig* rig = controller ? controller->_cameracontrol.get() : nullptr;
  if (!rig) return;
  // Without a PetMove the rig keeps its anchor and rotation, and only the offset and the lens
  // change.
  if (PetMove* move = _pet_move.get()) {
    rig->anchor = Handle<Transform>(move->transform());
    // The rig takes the cat's heading, so the lens's rotation is as seen from the cat whichever way it stopped.
    rig->transform()->SetRotation(Quaternion::AngleAxis(HeadingDegrees(move->transform()->rotation()), Vector3::up()));
  }
  rig->anchorOffset = offset;
  // The lens turns relative to the rig: with the cat heading 90 degrees, DEFAULT's yaw of 180
  // makes it look towards 270, against the cat's heading, while HAPPY's yaw of 0 looks along it.
  if (Transform* lens = rig->transform()->Find("Camera")) lens->SetLocalRotation(Quaternion::Euler(cameraEuler));
}

void PetState::ChangeCollderVisible(bool on) {
  const bool yard = SceneManager::GetActiveScene().name == "OutDoorScene";
  for (SphereCollider* sphere : gameObject()->GetComponentsInChildren<SphereCollider>()) {
    // The spheres are on only while the cat is selected; in OutDoorScene they are triggers,
    // elsewhere solid.
    sphere->SetEnabled(on);
    sphere->SetIsTrigger(yard);
  }
}

void PetState::ChangeToSleep() {
  GLAniController* ani = _anictl.get();
  if (ani && ani->enabled()) ani->MStartToSleep();
}

void PetState::ChangeToAwake() {
  GLAniController* ani = _anictl.get();
  if (ani && ani->enabled()) ani->MStartToWakeUp();
}

void PetState::ChangeToPetEat() {
  GLAniController* ani = _anictl.get();
  if (ani && ani->enabled()) ani->MStartEat();
}

// A cat without PetData counts as awake.
bool PetState::GetIsSleep() const {
  const PetData* data = _petdata.get();
  return data && data->pet_is_sleep;
}

// Runs each frame and relies on GLAniController ignoring a repeated trigger. Movement outranks
// sleep: while PetMove is enabled the sleep data is not consulted.
void PetState::PrcoessAniCtl() {
  GLAniController* ani = _anictl.get();
  if (!ani || !ani->enabled()) return;
  if (PetMove* move = _pet_move.get(); move && move->enabled()) {
    if (move->GetIsRun()) ani->MStartMove();
    else if (move->GetIsWalk()) ani->MStartWalk();
    else ani->MStartIdleAnimation();
    return;
  }
  if (GetIsSleep()) {
    ani->MStartIdleSleep();
    return;
  }
  // IsAnimationPlaying turns true once the current state has played through, so eating or waking
  // up can finish before the idle takes over.
  if (ani->IsAnimationPlaying()) ani->MStartIdleAnimation();
}

GLAniController* PetState::GetAniamtion() const { return _anictl.get(); }
