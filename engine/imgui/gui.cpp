/*
 * Runs the immediate-mode controls over several passes a frame and records what each pass saw and
 * drew. GuiPassCount turns the mouse state into at most one pointer event, BeginGuiPass resets the
 * per-pass state and picks that event, and the controls then test it against their screen
 * rectangles. The control that takes a press is remembered across frames by its call-order number,
 * so the calling code must issue its buttons and sliders in the same order in each pass. Drawing
 * appends to the current record, which stays readable until a later frame reuses it.
 */
#include "engine/imgui/gui.h"

#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/platform/screen.h"
#include "engine/render/texture2d.h"

namespace {

// Looked up on each call, so the static GUI functions follow whichever world is current.
GUISystem& Gui() { return World::Current().System<GUISystem>(); }

GUIStyleRef NewStyle(const char* name) {
  auto s = std::make_shared<GUIStyle>();
  s->name = name;
  return s;
}

}  // namespace

GUISkin::GUISkin() : GUISkin("default") {}

GUISkin::GUISkin(std::string skinName)
    : name(std::move(skinName)),
      label(NewStyle("label")),
      button(NewStyle("button")),
      horizontalSlider(NewStyle("horizontalslider")),
      horizontalSliderThumb(NewStyle("horizontalsliderthumb")) {}

Color GUI::color() { return Gui().color_; }
void GUI::SetColor(Color c) { Gui().color_ = c; }
const Matrix4x4& GUI::matrix() { return Gui().matrix_; }
void GUI::SetMatrix(const Matrix4x4& m) { Gui().matrix_ = m; }
GUISkin& GUI::skin() {
  GUISystem& g = Gui();
  return g.skin_ ? *g.skin_ : *g.defaultSkin_;
}
void GUI::SetSkin(std::shared_ptr<GUISkin> skin) { Gui().skin_ = std::move(skin); }

// World passes count from 1, with 0 meaning that none is running. Of 3 passes, 1 is Layout, 2 is
// Pointer and 3 is Repaint.
GUIEventType GUI::eventType() {
  const World& w = World::Current();
  if (w.guiPass() <= 1) return GUIEventType::Layout;
  return w.guiPass() == w.guiPassCount() ? GUIEventType::Repaint : GUIEventType::Pointer;
}

GUIPointerEvent GUI::pointerEvent() {
  const GUISystem::Event* e = Gui().PointerEvent();
  return e ? e->type : GUIPointerEvent::None;
}

Rect GUI::ToScreen(const Rect& position) {
  // The corner goes through the whole matrix and the size through its linear part, so the identity keeps the
  // rectangle exactly as given.
  const Matrix4x4& m = Gui().matrix_;
  const Vector3 corner = m.MultiplyPoint3x4(Vector3(position.x, position.y, 0.0f));
  // A matrix that doubles and then moves by (10, 20) turns (5, 5, 50, 20) into (20, 30, 100, 40):
  // the move must not reach the size.
  const Vector3 size = m.MultiplyVector(Vector3(position.width, position.height, 0.0f));
  return Rect(corner.x, corner.y, size.x, size.y);
}

void GUI::DrawTexture(const Rect& position, const std::shared_ptr<Texture2D>& image) {
  GUISystem& g = Gui();
  // The repaint check also guards Current(), which needs a running pass.
  if (!image || !g.Repainting()) return;
  GUIDraw d;
  d.position = position;
  d.screen = ToScreen(position);
  d.texture = image->name();
  d.color = g.color_;
  d.matrix = g.matrix_;
  g.Current().draws.push_back(std::move(d));
}

// The skin's label style is dereferenced here, so it must not be null; the same holds for the
// button style below.
void GUI::Label(const Rect& position, const std::string& text) { Label(position, text, *skin().label); }

void GUI::Label(const Rect& position, const std::string& text, const GUIStyle& style) {
  GUISystem& g = Gui();
  if (!g.Repainting()) return;
  GUIDraw d;
  d.kind = GUIDraw::Kind::Label;
  d.position = position;
  d.screen = ToScreen(position);
  d.text = text;
  d.color = g.color_;
  d.matrix = g.matrix_;
  d.fontSize = style.fontSize;
  g.Current().draws.push_back(std::move(d));
}

bool GUI::Button(const Rect& position, const std::string& text) {
  return Gui().ButtonControl(position, text, *skin().button, {});
}

bool GUI::Button(const Rect& position, const std::string& text, const GUIStyle& style) {
  return Gui().ButtonControl(position, text, style, {});
}

bool GUI::Button(const Rect& position, const std::shared_ptr<Texture2D>& image) {
  return Gui().ButtonControl(position, {}, *skin().button, image ? image->name() : std::string());
}

float GUI::HorizontalSlider(const Rect& position, float value, float left, float right) {
  GUISystem& g = Gui();
  // The ends may come in either order, but the clamp needs them sorted.
  const float lo = Mathf::Min(left, right), hi = Mathf::Max(left, right);
  // The number is taken in each pass, even one without an event, so that later controls keep
  // theirs.
  const int id = g.NextControl();
  const Rect screen = ToScreen(position);
  const GUISystem::Event* e = g.PointerEvent();
  // A press must land inside and still be unclaimed, so of two overlapping controls the one called
  // first wins. A drag needs only ownership, so the slider keeps following a pointer that has left
  // its rectangle.
  const bool follow = e && ((e->type == GUIPointerEvent::Down && !g.eventUsed_ && screen.Contains(e->position)) ||
                            (e->type == GUIPointerEvent::Drag && g.hot_ == id));
  if (e && e->type == GUIPointerEvent::Down && follow) {
    g.hot_ = id;
    g.eventUsed_ = true;
  }
  // With left 0, right 10 and a screen rectangle starting at 100 and 200 wide, a pointer at 150
  // gives 10 * 50 / 200 = 2.5; with the ends swapped it gives 7.5. Zero width keeps the old value
  // instead of dividing by zero.
  if (follow && screen.width != 0.0f) value = left + (right - left) * (e->position.x - screen.x) / screen.width;
  value = Mathf::Clamp(value, lo, hi);
  // Outside a pass the slider still clamps its value, but there is no record to write to.
  if (World::Current().guiPass() != 0) {
    GUIDraw d;
    d.kind = GUIDraw::Kind::Slider;
    d.position = position;
    d.screen = screen;
    d.color = g.color_;
    d.matrix = g.matrix_;
    d.value = value;
    d.left = left;
    d.right = right;
    d.thumbHeight = skin().horizontalSliderThumb ? skin().horizontalSliderThumb->fixedHeight : 0.0f;
    g.RecordControl(d);
  }
  return value;
}

GUISystem::GUISystem() : defaultSkin_(std::make_shared<GUISkin>()) {}

int GUISystem::GuiPassCount() {
  // The mouse (touch 0 drives it) gives at most one event a frame.
  events_.clear();
  const InputState& in = World::Current().input();
  const Vector3 m = in.mousePosition();
  // Mouse y grows upwards and GUI y downwards: on a screen 600 high, mouse y 100 becomes 500.
  const Vector2 at(m.x, static_cast<float>(Screen::height()) - m.y);
  if (in.GetMouseButtonDown(0)) {
    events_.push_back({GUIPointerEvent::Down, at});
  } else if (in.GetMouseButtonUp(0)) {
    events_.push_back({GUIPointerEvent::Up, at});
  } else if (in.GetMouseButton(0) && (in.mouseDelta().x != 0.0f || in.mouseDelta().y != 0.0f)) {
    events_.push_back({GUIPointerEvent::Drag, at});
  }
  // A pointer that is idle, or held without moving, adds no event.
  return static_cast<int>(events_.size());
}

// The release of hot_ must come before event_ is reassigned, because PointerEvent() here still
// reports the previous pass. Clearing it any earlier would take the pointer from the button before
// its up pass could report the press.
void GUISystem::BeginGuiPass(int pass) {
  // The pointer a control took is let go once its up pass is over.
  if (const Event* e = PointerEvent(); e && e->type == GUIPointerEvent::Up) hot_ = -1;
  // Pass 0 lays out and the last repaints; those between carry the events in order.
  const int count = World::Current().guiPassCount();
  // Here passes count from 0: with 3 passes and one event, pass 1 gets index 0, while passes 0 and
  // 2 get -1. A middle pass beyond the listed events also gets -1.
  event_ = pass >= 1 && pass < count - 1 && pass <= static_cast<int>(events_.size()) ? pass - 1 : -1;
  control_ = 0;
  eventUsed_ = false;
  Reset();
  // Called for its side effect: the pass gets a record even if no control runs in it.
  Current();
}

const GUISystem::Event* GUISystem::PointerEvent() const {
  if (World::Current().guiPass() == 0 || event_ < 0 || event_ >= static_cast<int>(events_.size())) return nullptr;
  return &events_[static_cast<std::size_t>(event_)];
}

bool GUISystem::Repainting() const {
  return World::Current().guiPass() != 0 && GUI::eventType() == GUIEventType::Repaint;
}

// A click spans two pointer passes, usually in different frames: the down pass stores this
// control's number in hot_, and the up pass compares it. Releasing outside the rectangle therefore
// gives no press.
bool GUISystem::ButtonControl(const Rect& position, const std::string& text, const GUIStyle& style,
                              const std::string& image) {
  const int id = NextControl();
  const Rect screen = GUI::ToScreen(position);
  bool pressed = false;
  if (const Event* e = PointerEvent()) {
    if (e->type == GUIPointerEvent::Down && !eventUsed_ && screen.Contains(e->position)) {
      hot_ = id;
      eventUsed_ = true;
    } else if (e->type == GUIPointerEvent::Up && hot_ == id && screen.Contains(e->position)) {
      pressed = true;
    }
  }
  if (World::Current().guiPass() != 0) {
    GUIDraw d;
    d.kind = GUIDraw::Kind::Button;
    d.position = position;
    d.screen = screen;
    d.text = text;
    d.texture = image;
    d.color = color_;
    d.matrix = matrix_;
    d.fontSize = style.fontSize;
    RecordControl(d);
    // RecordControl has stored its own copy, so d can be reused for the image. This second element
    // goes only into the draws, after the button, which leaves one entry per button in the
    // controls.
    if (!image.empty() && Repainting()) {
      d.kind = GUIDraw::Kind::Texture;
      d.text.clear();
      d.fontSize = 0;
      Current().draws.push_back(std::move(d));
    }
  }
  return pressed;
}

void GUISystem::RecordControl(const GUIDraw& d) {
  GUIPassRecord& r = Current();
  r.controls.push_back(d);
  if (r.type == GUIEventType::Repaint) r.draws.push_back(d);
}

void GUISystem::Reset() {
  color_ = Color::white();
  matrix_ = Matrix4x4::identity();
  skin_.reset();
}

// The record of the running pass, started here when this system was made during the pass.
GUIPassRecord& GUISystem::Current() {
  const World& w = World::Current();
  // A new frame only resets the count; the old records stay allocated for reuse.
  if (frameOfPasses_ != w.time().frameCount) {
    frameOfPasses_ = w.time().frameCount;
    passCount_ = 0;
  }
  // Catches up to the running pass: a system first used in pass 3 gets empty records for 1 and 2,
  // so the index always matches the pass. At least one pass must have begun, or the return below
  // has no record to give.
  while (static_cast<int>(passCount_) < w.guiPass()) {
    const int pass = static_cast<int>(passCount_) + 1;
    if (passCount_ == passes_.size()) passes_.emplace_back();
    GUIPassRecord& r = passes_[passCount_++];
    r.type = pass == 1 ? GUIEventType::Layout
                       : (pass == w.guiPassCount() ? GUIEventType::Repaint : GUIEventType::Pointer);
    // Pass 1 is the layout, so pass 2 carries event 0.
    r.event = r.type == GUIEventType::Pointer && pass - 2 < static_cast<int>(events_.size())
                  ? events_[static_cast<std::size_t>(pass - 2)].type
                  : GUIPointerEvent::None;
    r.draws.clear();
    r.controls.clear();
  }
  return passes_[passCount_ - 1];
}

// The shared empty vector lets this return a reference even without a repaint. The result, like a
// pointer from FindButton, lasts only until a later frame refills the records.
const std::vector<GUIDraw>& GUISystem::repaintDraws() const {
  static const std::vector<GUIDraw> none;
  for (const GUIPassRecord& p : passes()) {
    if (p.type == GUIEventType::Repaint) return p.draws;
  }
  return none;
}

const GUIDraw* GUISystem::FindButton(const std::string& text) const {
  for (const GUIDraw& d : repaintDraws()) {
    if (d.kind == GUIDraw::Kind::Button && d.text == text) return &d;
  }
  return nullptr;
}
