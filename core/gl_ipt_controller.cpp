/*
 * Turns one screen touch per frame into a click or stroke on a prop in the room. The first touch
 * that began or moved is cast as a ray from the main camera, after a short ray from the widget
 * camera has had the chance to claim it. The lamp answers both a new touch and a moving one, the
 * gift only a new one.
 */
#include "core/gl_ipt_controller.h"

#include "core/pet_state.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "home/light_control.h"
#include "home/touch_gift.h"
#include "screens/ui_controller.h"

#include <limits>

namespace {
constexpr float kWidgetReach = 1.0f;  // a widget-camera hit this close means the touch is for the widgets
constexpr int kIgnoreRaycastLayer = 2;
// Every layer bit except bit 2, so objects on that layer do not block the ray to a prop.
constexpr int kDefaultRaycastLayers = Physics::kAllLayers & ~(1 << kIgnoreRaycastLayer);
}  // namespace

void GLIptController::Awake() {
  instance = Handle<GLIptController>(this);
  if (!_uiCamera) {
    if (GameObject* ui = GameObject::FindWithTag("UICamera")) _uiCamera = Handle<Camera>(ui->GetComponent<Camera>());
  }
}

void GLIptController::Update() { ProcessInput(); }

void GLIptController::SetCueentPet(PetState* pet) { _current_pet = Handle<PetState>(pet); }

void GLIptController::ProcessInput() {
  if (Input::touchCount() == 0 || UIController::IsMouseOverUI()) return;  // the cheap test first
  Camera* main = Camera::main();
  Camera* ui = _uiCamera.get();
  bool taken = false;
  bool began = false;
  for (int i = 0; i < Input::touchCount() && !taken; ++i) {
    const Touch touch = Input::GetTouch(i);
    // Resting and ended touches are passed over, so a second finger can act while the first lies
    // still.
    if (touch.phase != TouchPhase::Moved && touch.phase != TouchPhase::Began) continue;
    taken = true;
    began = touch.phase == TouchPhase::Began;
    const Vector3 at(touch.position.x, touch.position.y, 0.0f);
    if (main) m_ray = main->ScreenPointToRay(at);
    if (began && ui) m_rayUI = ui->ScreenPointToRay(at);
  }
  // Without a main camera m_ray was not updated and would still hold an earlier touch.
  if (!taken || !main) return;
  // A moved touch is still judged by the widget ray of the touch that began.
  RaycastHit widgetHit;
  if (ui && Physics::Raycast(m_rayUI, widgetHit, kWidgetReach)) return;
  if (!Physics::Raycast(m_ray, m_hit, std::numeric_limits<float>::infinity(), kDefaultRaycastLayers)) return;
  GameObject* hit = m_hit.gameObject();
  if (!hit) return;
  if (LightControl* lamp = hit->GetComponent<LightControl>()) {
    if (began) lamp->Click();
    else lamp->Touch();
  }
  if (TouchGift* gift = hit->GetComponent<TouchGift>(); gift && began) gift->Click();
}
