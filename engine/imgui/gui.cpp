#include "engine/imgui/gui.h"

#include "engine/render/texture2d.h"

namespace {

const GUISkin& DefaultSkin() {
  static const GUISkin skin;
  return skin;
}

GUISystem& Gui() { return World::Current().System<GUISystem>(); }

}  // namespace

Color GUI::color() { return Gui().color_; }
void GUI::SetColor(Color c) { Gui().color_ = c; }
const Matrix4x4& GUI::matrix() { return Gui().matrix_; }
void GUI::SetMatrix(const Matrix4x4& m) { Gui().matrix_ = m; }
const GUISkin& GUI::skin() {
  const GUISystem& g = Gui();
  return g.skin_ ? *g.skin_ : DefaultSkin();
}
void GUI::SetSkin(std::shared_ptr<const GUISkin> skin) { Gui().skin_ = std::move(skin); }

GUIEventType GUI::eventType() {
  const World& w = World::Current();
  if (w.guiPass() == 0 || w.guiPass() == 1) return GUIEventType::Layout;
  return w.guiPass() == w.guiPassCount() ? GUIEventType::Repaint : GUIEventType::Pointer;
}

void GUI::DrawTexture(const Rect& position, const std::shared_ptr<Texture2D>& image) {
  if (!image || World::Current().guiPass() == 0 || eventType() != GUIEventType::Repaint) return;
  GUISystem& g = Gui();
  g.Current().draws.push_back(GUIDraw{position, image->name(), g.color_, g.matrix_});
}

void GUISystem::BeginGuiPass(int) {
  Reset();
  Current();
}

void GUISystem::Reset() {
  color_ = Color::white();
  matrix_ = Matrix4x4::identity();
  skin_.reset();
}

// The record of the running pass, started here when this system was made during the pass.
GUIPassRecord& GUISystem::Current() {
  const World& w = World::Current();
  if (frameOfPasses_ != w.time().frameCount) {
    frameOfPasses_ = w.time().frameCount;
    passes_.clear();
  }
  while (static_cast<int>(passes_.size()) < w.guiPass()) {
    const int pass = static_cast<int>(passes_.size()) + 1;
    GUIPassRecord r;
    r.type = pass == 1 ? GUIEventType::Layout
                       : (pass == w.guiPassCount() ? GUIEventType::Repaint : GUIEventType::Pointer);
    passes_.push_back(std::move(r));
  }
  return passes_.back();
}

std::vector<GUIDraw> GUISystem::repaintDraws() const {
  for (auto it = passes_.rbegin(); it != passes_.rend(); ++it) {
    if (it->type == GUIEventType::Repaint) return it->draws;
  }
  return {};
}
