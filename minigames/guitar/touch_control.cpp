/*
 * Casts a ray from each moving or resting finger at the string buttons and reports the result to
 * ControlInput. The flags are built again from false every frame, so lifting a finger lets go of
 * its string.
 */
#include "minigames/guitar/touch_control.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "minigames/guitar/control_input.h"

#include <limits>

void TouchControl::Start() { ControlInput = gameObject()->GetComponent<::ControlInput>(); }

void TouchControl::Update() {
  ::ControlInput* input = ControlInput.get();
  if (!input) return;
  StringChanges.fill(false);
  Camera* camera = nullptr;  // looked up only for a touch that counts: the lookup walks the scene
  for (int t = 0; t < Input::touchCount(); ++t) {
    const Touch touch = Input::GetTouch(t);
    if (touch.phase != TouchPhase::Moved && touch.phase != TouchPhase::Stationary) continue;
    // Without a main camera no touch can be tested, and the loop below reports all strings as not
    // held.
    if (!camera && !(camera = Camera::main())) break;
    const Ray ray = camera->ScreenPointToRay(Vector3(touch.position.x, touch.position.y, 0.0f));
    for (int i = 0; i < ::ControlInput::NumStrings; ++i) {
      GameObject* button = input->GetStringButton(i);
      Collider* collider = button ? button->GetComponent<Collider>() : nullptr;
      RaycastHit hit;
      // The search goes on after a hit, so one finger over two overlapping colliders holds both
      // strings.
      if (collider && collider->Raycast(ray, hit, std::numeric_limits<float>::infinity())) StringChanges[i] = true;
    }
  }
  for (int i = 0; i < ::ControlInput::NumStrings; ++i) input->SetTouchHeld(i, StringChanges[i]);
}
