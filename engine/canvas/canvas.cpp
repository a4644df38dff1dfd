/*
 * Gathers the graphics of the current world's canvases, finds the topmost one under the pointer
 * and turns press and release into clicks. Update goes from Raycast to ButtonFor, and the pressed
 * button is kept in the shared CanvasState until release. Handles let canvases and buttons
 * disappear between frames.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/time/time.h"

namespace {

// The canvases and the pointer of one world.
class CanvasState : public EngineSystem {
 public:
  std::int64_t frame = -1;
  Handle<Button> pressed;
  std::vector<Handle<Canvas>> canvases;  // in waking order
};

CanvasState& State() { return World::Current().System<CanvasState>(); }

// An inactive object cuts off its whole subtree, while a disabled graphic drops out alone and its
// children are still visited.
void Collect(Transform* t, std::vector<Graphic*>& out) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  for (Graphic* g : go->GetComponents<Graphic>()) {
    if (g->isActiveAndEnabled()) out.push_back(g);
  }
  for (Transform* child : t->children()) Collect(child, out);
}

}  // namespace

void Canvas::Awake() { State().canvases.emplace_back(this); }

std::vector<Graphic*> Canvas::DrawOrder() {
  std::vector<Graphic*> out;
  auto& canvases = State().canvases;
  std::erase_if(canvases, [](const Handle<Canvas>& h) { return !h; });
  for (const Handle<Canvas>& h : canvases) {
    Canvas* c = h.get();
    if (c && c->isActiveAndEnabled()) Collect(c->transform(), out);
  }
  return out;
}

Graphic* Canvas::Raycast(Vector2 screenPoint) {
  const std::vector<Graphic*> order = DrawOrder();
  // Walks backwards because the last drawn lies on top.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Graphic* g = *it;
    const RectTransform* rt = g->rectTransform();
    if (g->raycastTarget && rt && rt->screenRect().Contains(screenPoint)) return g;
  }
  return nullptr;
}

Button* Canvas::ButtonFor(Graphic* graphic) {
  for (Transform* t = graphic ? graphic->transform() : nullptr; t; t = t->parent()) {
    if (Button* b = t->gameObject()->GetComponent<Button>()) return b;
    // Tested after the button, so a button on the canvas object itself still counts, but none
    // above it does.
    if (t->gameObject()->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

Button* Canvas::pressedButton() { return State().pressed.get(); }

void Canvas::Update() {
  CanvasState& st = State();
  // Each canvas gets an Update, but the first one in a frame handles the pointer for all.
  if (st.frame == Time::frameCount()) return;
  st.frame = Time::frameCount();
  const bool down = Input::GetMouseButtonDown(0);
  const bool up = Input::GetMouseButtonUp(0);
  if (!down && !up) return;
  const Vector3 mouse = Input::mousePosition();
  Button* over = ButtonFor(Raycast(Vector2(mouse.x, mouse.y)));
  if (over && !over->IsInteractable()) over = nullptr;
  // Pressing empty space stores null, so dragging onto a button and lifting clicks nothing.
  if (down) st.pressed = over;
  if (up) {
    Button* was = st.pressed.get();
    // Cleared before Click, so listeners already see no pressed button.
    st.pressed.reset();
    const bool cancelled = Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Canceled;
    if (was && !cancelled && was == over) was->Click();
  }
}
