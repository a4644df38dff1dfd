/*
 * Turns the mouse or first touch into press and click calls on the object under the pointer. The
 * first UI camera to update in a frame works for all of them: it casts through every registered
 * camera and stores the result in the world's shared UIPointerState. Button down then remembers
 * the hovered object, and button up compares it with what is hovered now, so hover has to be
 * refreshed before either is handled. Objects are kept as handles, so destroyed ones read as null.
 */
#include "engine/widgets/ui_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_widget.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace {

// The pointer state of one world.
class UIPointerState : public EngineSystem {
 public:
  // Starts below the first frame count of 0, so the first update is not taken for a repeat.
  std::int64_t frame = -1;
  Handle<GameObject> hovered;
  Handle<GameObject> pressed;
  RaycastHit lastHit;
  // Every UI camera that has woken, in waking order; searching the scene for them each frame would cost
  // more than the whole rest of a home frame.
  std::vector<Handle<UICamera>> cameras;
  // The hits of the latest ray, kept so that hovering over widgets allocates nothing.
  std::vector<RaycastHit> hits;
};

UIPointerState& State() { return World::Current().System<UIPointerState>(); }

// The camera's rect is in fractions of the screen: x 0.5 and width 0.5 on an 800 pixel screen
// cover 400 to 800, both edges included.
bool InRect(const Camera& cam, Vector3 s) {
  const ViewportRect r = cam.rect();
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return s.x >= r.x * w && s.x <= (r.x + r.width) * w && s.y >= r.y * h && s.y <= (r.y + r.height) * h;
}

int DepthOf(const RaycastHit& hit) {
  GameObject* go = hit.gameObject();
  const UIWidget* w = go ? go->GetComponent<UIWidget>() : nullptr;
  return w ? w->depth() : 0;
}

enum class Pointer { Press, Click };

// Receivers are gathered as handles before any call, since a handler may add or remove components
// and upset a walk over the live list.
void Deliver(GameObject* go, Pointer what) {
  std::vector<Handle<Behaviour>> receivers;
  for (const auto& c : go->components()) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
  }
  const std::string_view method = what == Pointer::Press ? "OnPress" : "OnClick";
  for (const auto& h : receivers) {
    Behaviour* b = h.get();
    if (!b || !b->isActiveAndEnabled()) continue;
    if (auto* button = dynamic_cast<UIButton*>(b); button && button->isEnabled()) {
      if (what == Pointer::Click) button->Click();
    }
    b = h.get();  // the click may have removed it
    // Looking the method up first passes over behaviours that do not register it. A button's own
    // bindings have already run by this point.
    if (b && b->isActiveAndEnabled() && b->methods().Find(method)) b->CallMethod(method);
  }
}

}  // namespace

Camera* UICamera::cachedCamera() const { return GetComponent<Camera>(); }

void UICamera::Awake() { State().cameras.emplace_back(this); }

bool UICamera::Raycast(Vector3 screenPos, RaycastHit& hit) {
  constexpr float kSameDistance = 1e-4f;
  bool found = false;
  RaycastHit best;
  int bestDepth = 0;
  UIPointerState& st = State();
  auto& cameras = st.cameras;
  std::erase_if(cameras, [](const Handle<UICamera>& h) { return !h; });
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    UICamera* ui = cameras[i].get();
    if (!ui || !ui->enabled() || !ui->gameObject()->activeInHierarchy()) continue;
    Camera* cam = ui->cachedCamera();
    if (!cam || !cam->enabled() || !InRect(*cam, screenPos)) continue;
    const Ray ray = cam->ScreenPointToRay(screenPos);
    const float along = Vector3::Dot(ray.direction, cam->transform()->forward());
    // Written as a negation so that a NaN is skipped too; zero would make the division below
    // meaningless.
    if (!(along > 0.0f)) continue;
    // The clip range is measured along the camera's forward axis, so a slanted ray must go
    // further: a range of 100 with `along` at 0.5 gives a reach of 200.
    const float reach = (cam->farClipPlane() - cam->nearClipPlane()) / along;
    Physics::RaycastAll(ray, reach, 1 << kUILayer, QueryTriggerInteraction::Collide, st.hits);
    for (const RaycastHit& h : st.hits) {
      const int depth = DepthOf(h);
      const bool nearer = !found || h.distance < best.distance - kSameDistance;
      // With a best hit at 5.0 and depth 1, a hit at 5.00005 and depth 3 counts as a tie and wins;
      // at 5.0002 it loses whatever its depth.
      const bool tieOnTop = found && std::fabs(h.distance - best.distance) <= kSameDistance && depth > bestDepth;
      if (nearer || tieOnTop) {
        best = h;
        bestDepth = depth;
        found = true;
      }
    }
  }
  // The caller's `hit` is left untouched when nothing was found.
  if (found) hit = best;
  return found;
}

GameObject* UICamera::hoveredObject() { return State().hovered.get(); }
GameObject* UICamera::pressedObject() { return State().pressed.get(); }
RaycastHit UICamera::lastHit() { return State().lastHit; }

void UICamera::Update() {
  UIPointerState& st = State();
  if (st.frame == Time::frameCount()) return;
  st.frame = Time::frameCount();

  RaycastHit hit;
  const bool over = Raycast(Input::mousePosition(), hit);
  st.lastHit = over ? hit : RaycastHit{};
  st.hovered = over ? hit.gameObject() : nullptr;

  if (Input::GetMouseButtonDown(0)) {
    st.pressed = st.hovered;
    if (GameObject* go = st.pressed.get()) {
      // Set before delivery, so an OnPress handler already sees the button as pressed.
      for (UIButton* b : go->GetComponents<UIButton>()) b->pressed_ = b->isActiveAndEnabled() && b->isEnabled();
      Deliver(go, Pointer::Press);
    }
  }
  // Tested after the down case and not as its alternative, so a tap that starts and ends within
  // one frame still clicks.
  if (Input::GetMouseButtonUp(0)) {
    GameObject* was = st.pressed.get();
    // Cleared before the click goes out, so pressedObject() is null inside click handlers.
    st.pressed.reset();
    const bool cancelled = Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Canceled;
    if (was) {
      for (UIButton* b : was->GetComponents<UIButton>()) b->pressed_ = false;
      if (!cancelled && st.hovered.get() == was) Deliver(was, Pointer::Click);
    }
  }
}
