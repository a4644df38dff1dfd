/*
 * Turns the first finger's touch into a reaction of the cat. Update passes each phase on while
 * touches are allowed; the beginning stores the start point and casts a ray to find a body part. A
 * hit on a part starts a delayed tap reaction, and the end of the touch plays a swipe reaction if
 * no part was marked. The two paths meet in touch_is_pet, which the beginning sets and the end
 * clears.
 */
#include "home/pet_touch.h"

#include "core/audio_manager.h"
#include "core/gl_ani_controller.h"
#include "core/pet_data.h"
#include "core/pet_state.h"
#include "core/pet_status_controller.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "screens/ui_controller.h"

#include <cmath>
#include <limits>

namespace {

constexpr float kSwipeDistance = 25.0f;  // pixels
constexpr float kBurstWait = 0.2f;       // seconds after a part tap before its reaction
constexpr float kMoodRise = 5.0f;

void RaiseMood() {
  if (PetStatusController* pets = PetStatusController::GetSingleton()) pets->ChangeCurrentPetDataDefult(kMoodRise);
}

}  // namespace

void PetTouch::Awake() {
  _petstate = Handle<PetState>(GetComponent<PetState>());
  _petdata = Handle<PetData>(GetComponent<PetData>());
  _anictl = Handle<GLAniController>(GetComponent<GLAniController>());
}

void PetTouch::OnEnable() { begin_seen_ = false; }

void PetTouch::Update() {
  if (Input::touchCount() < 1) return;
  const Touch touch = Input::GetTouch(0);
  // This comes before the permission check, so a beginning that the check rejects leaves the flag
  // false and the later end of that touch counts as no swipe.
  if (touch.phase == TouchPhase::Began) begin_seen_ = false;
  // The check runs in every phase, so a finger lifted over a widget triggers no swipe either.
  if (!CheckCanTouch()) return;
  const Vector3 position(touch.position.x, touch.position.y, 0.0f);
  switch (touch.phase) {
    case TouchPhase::Began: TouchBegin(position); break;
    case TouchPhase::Moved: TouchMove(position); break;
    case TouchPhase::Ended: TouchEnd(position); break;
    default: break;
  }
}

// A missing PetData or PetState does not block the touch; only a known sleeping or HAPPY cat, or a
// pointer over the UI, does.
bool PetTouch::CheckCanTouch() const {
  const PetData* data = _petdata.get();
  if (data && data->pet_is_sleep) return false;
  if (UIController::IsMouseOverUI()) return false;
  const PetState* state = _petstate.get();
  return !(state && state->_CurrentStatus == PetState::EnumStatus::HAPPY);
}

void PetTouch::TouchBegin(const Vector3& position) {
  // Stored before the ray is cast, because a swipe may begin beside the cat where the ray hits
  // nothing.
  _begin_point = position;
  begin_seen_ = true;
  Camera* camera = Camera::main();
  if (!camera) return;
  RaycastHit hit;
  if (!Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit,
                        std::numeric_limits<float>::infinity())) {
    return;
  }
  const GameObject* part = hit.gameObject();
  if (!part) return;
  const std::string& name = part->name();
  if (name != _pet_heard && name != _pet_body && name != _pet_left_foot && name != _pet_right_foot) {
    touch_is_pet = false;
    return;
  }
  touch_is_pet = true;
  // Cancelling the waiting reaction before starting a new one lets a burst end in a single
  // reaction, for the part tapped last: taps at 0 s and 0.1 s react once, at about 0.3 s.
  StopHeardIEnumerator();
  heard_routine_ = StartCoroutine(CheckIsDoubleOrOneClick(name));
}

void PetTouch::TouchMove(const Vector3& /*position*/) {}

void PetTouch::TouchEnd(const Vector3& position) {
  const float dx = position.x - _begin_point.x;
  const float dy = position.y - _begin_point.y;
  // A touch whose beginning went unseen is no swipe: measured from an earlier touch's beginning, a
  // press on a button that hides itself would hit the cat as it is released.
  if (begin_seen_ && (position - _begin_point).magnitude() >= kSwipeDistance && !touch_is_pet) {
    // The larger axis decides, and a tie counts as vertical. A move of (30, 10) is about 31.6 px
    // long and plays "HitRight"; (10, -30) is as long and plays "HitFront".
    const bool across = std::fabs(dx) > std::fabs(dy);
    if (across && dx > 0.0f) {
      Animate("HitRight");
      RaiseMood();
      AudioManager::PlayRight();
    } else if (across) {
      Animate("HitLeft");
      RaiseMood();
      AudioManager::PlayLeft();
    } else if (dy > 0.0f) {
      Animate("HitBack");
      RaiseMood();
      AudioManager::PlayFront();
    } else {
      Animate("HitFront");
      RaiseMood();
      AudioManager::PlayBack();
    }
  }
  touch_is_pet = false;
}

void PetTouch::StopHeardIEnumerator() {
  heardtap_count = 0;
  StopCoroutine(heard_routine_);
}

// The part name is taken by value because the coroutine outlives the call that started it, and a
// reference would depend on the touched object still existing after the wait.
Routine PetTouch::CheckIsDoubleOrOneClick(std::string part) {
  ++heardtap_count;
  co_await WaitForSeconds{kBurstWait};
  if (heardtap_count < 2) TouchDoubleClick(part);
  else TouchOneClick(part);
  heardtap_count = 0;
}

void PetTouch::TouchDoubleClick(const std::string& part) {
  struct Row {
    const std::string& name;
    const char* trigger;
    void (*sound)();
  };
  const Row rows[] = {
      {_pet_heard, "Head", &AudioManager::PlayHead},
      {_pet_body, "Body", &AudioManager::PlayBody},
      // The hands' triggers are crossed: the left hand plays "LegRight" and the right hand "LegLeft".
      {_pet_left_foot, "LegRight", &AudioManager::PlayLeftLeg},
      {_pet_right_foot, "LegLeft", &AudioManager::PlayRightLeg},
  };
  // The first row with the same name plays and ends the search; a name outside the table gives no
  // animation, sound or mood.
  for (const Row& row : rows) {
    if (part != row.name) continue;
    Animate(row.trigger);
    row.sound();
    RaiseMood();
    return;
  }
}

void PetTouch::TouchOneClick(const std::string& /*part*/) {
  Animate("Head");
  AudioManager::PlayHead();
  RaiseMood();
}

void PetTouch::Animate(const char* trigger) {
  if (GLAniController* ani = _anictl.get()) ani->MStartInteractiveAnimation(trigger);
}
