/*
 * Runs the gift box's timing from one clock, time_add. A first rest ends in a reset, after which
 * the box alternates between resting and shaking. Resetting restarts the clock and the rotation,
 * so it can also be called in the middle of a cycle.
 */
#include "home/touch_gift.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/widgets/ui_tween.h"
#include "screens/ads_vedio.h"
#include "screens/mobile_ads_manager.h"

namespace {
constexpr float kRest = 5.0f;
constexpr float kCycle = 10.0f;
}  // namespace

void TouchGift::RegisterMethods(MethodTable& t) { t.Add("ResetPosition", &TouchGift::ResetPosition); }

void TouchGift::Awake() {
  instace = Handle<TouchGift>(this);
  if (Transform* child = transform()->Find("liwu")) {
    animator = Handle<UITweenRotation>(child->gameObject()->GetComponent<UITweenRotation>());
  }
}

// Kept so that a reset can undo the tilt left by a shake stopped halfway.
void TouchGift::Start() { _begin_roation = transform()->localRotation(); }

void TouchGift::Update() {
  time_add += Time::deltaTime();
  if (is_load_gift) {
    if (time_add >= kRest) {
      time_add = 0.0f;
      ResetPosition();
      is_load_gift = false;
    }
    return;
  }
  // is_shake means that this cycle's shake is still to come; clearing it makes the shake start
  // once at 5 s instead of every frame until 10 s.
  if (time_add >= kRest && is_shake) {
    is_shake = false;
    StartShake();
  }
  if (time_add >= kCycle) {
    is_shake = true;
    time_add = 0.0f;
    StopShake();
  }
}

void TouchGift::Click() {
  if (AdsVedio* gift = AdsVedio::instace->get()) gift->Show();
}

void TouchGift::ResetPosition() {
  is_shake = true;
  time_add = 0.0f;
  StopShake();
  transform()->SetLocalRotation(_begin_roation);
  MobileAdsManager* ads = MobileAdsManager::Instance->get();
  // The clock and rotation are already reset here, so without a ready video only the slide is left
  // out.
  if (!ads || !ads->IsRewardedVideoReady()) return;
  if (auto* slide = GetComponent<UITweenPosition>()) {
    slide->SetEnabled(true);
    slide->ResetToBeginning();
    slide->PlayForward();
  }
}

void TouchGift::StartShake() {
  if (UITweenRotation* shake = animator.get()) {
    shake->SetEnabled(true);
    shake->ResetToBeginning();
    shake->PlayForward();
  }
}

void TouchGift::StopShake() {
  if (UITweenRotation* shake = animator.get()) shake->SetEnabled(false);
}
