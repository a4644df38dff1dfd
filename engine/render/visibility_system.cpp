/*
 * Finds which renderers some camera sees and tells the objects of those that dropped out of view.
 * Visibility() collects a clip matrix and mask for each usable camera, tests every registered
 * renderer against them, and only then makes the calls. The registered pointers are raw, so a
 * renderer or camera must be unregistered by the time it is destroyed.
 */
#include "engine/render/visibility_system.h"

#include "engine/core/game_object.h"
#include "engine/math/vector4.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

#include <algorithm>

namespace {

// Whether any of the box's corners may lie inside the clip volume: the box is out only when all eight corners
// are beyond one of its six planes.
bool InView(const Matrix4x4& clip, const Bounds& b) {
  const Vector3 lo = b.min(), hi = b.max();
  int outside[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 8; ++i) {
    const Vector4 p = clip * Vector4((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z, 1.0f);
    // Comparing with w avoids dividing by it, which would go wrong for corners level with or
    // behind a perspective camera, where w is zero or negative.
    outside[0] += p.x < -p.w;
    outside[1] += p.x > p.w;
    outside[2] += p.y < -p.w;
    outside[3] += p.y > p.w;
    outside[4] += p.z < -p.w;
    outside[5] += p.z > p.w;
  }
  // Four corners beyond the left plane and four beyond the right still count as in view, so a box
  // wider than the screen is kept.
  return std::none_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; });
}

}  // namespace

void VisibilitySystem::Register(Renderer* r) {
  if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end()) renderers_.push_back(r);
}
void VisibilitySystem::Unregister(Renderer* r) { std::erase(renderers_, r); }

void VisibilitySystem::Register(Camera* c) {
  if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}
void VisibilitySystem::Unregister(Camera* c) { std::erase(cameras_, c); }

void VisibilitySystem::Visibility() {
  views_.clear();
  for (Camera* c : cameras_) {
    if (!c->isActiveAndEnabled() || c->rect().width <= 0.0f || c->rect().height <= 0.0f) continue;
    views_.push_back(View{c->projectionMatrix() * c->worldToCameraMatrix(), c->cullingMask()});
  }
  lost_.clear();
  for (Renderer* r : renderers_) {
    bool seen = false;
    if (r->isActiveAndEnabled() && !views_.empty()) {
      const int layer = r->gameObject()->layer();
      const Bounds b = r->bounds();
      for (const View& v : views_) {
        // The range is checked first because shifting by a negative amount or by 32 or more is
        // undefined. Layer 3 needs the mask bit worth 8.
        if (layer < 0 || layer > 31 || ((static_cast<unsigned>(v.mask) >> layer) & 1u) == 0) continue;
        if (InView(v.clip, b)) {
          seen = true;
          break;
        }
      }
    }
    // Tested before the flag is overwritten, as only the old value shows that the renderer was
    // seen until now.
    if (r->visible_ && !seen) lost_.emplace_back(r);
    r->visible_ = seen;
  }
  // The calls may make, destroy or switch things: they run over handles once the pass is done.
  for (const Handle<Renderer>& h : lost_) {
    Renderer* r = h.get();
    if (!r) continue;
    GameObject* go = r->gameObject();
    // Gathered before any call, since a receiver may add or remove components and upset a loop
    // over the object's list.
    receivers_.clear();
    for (const auto& c : go->components()) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers_.emplace_back(b);
    }
    for (const Handle<Behaviour>& hb : receivers_) {
      Behaviour* b = hb.get();
      // Checked right before each call because an earlier receiver may have changed this one. It
      // asks for enabled() alone, so behaviours on a deactivated object are still told.
      if (!b || !b->enabled() || !b->awoken() || b->markedForDestroy()) continue;
      b->OnBecameInvisible();
    }
  }
}
