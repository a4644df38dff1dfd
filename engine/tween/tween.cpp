/*
 * Runs timed changes of one value on an object. Each starter reads the current value, captures it
 * with the target in a function, and passes that to the world's TweenRunner, which calls it once
 * per advance with the eased progress. Stopping or replacing a tween just flags its entry dead;
 * the end of an advance erases flagged entries, so indexes stay valid while callbacks start and
 * stop tweens. Stop and Count treat a world with no runner as one with no tweens.
 */
#include "engine/tween/tween.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// easeOutBack passes 1 on the way: at t = 0.5, u is -0.5 and the result is 1 - 0.3377 + 0.4254,
// about 1.088.
float EaseValue(Ease ease, float t) {
  switch (ease) {
    case Ease::linear:
      return t;
    case Ease::easeOutSine:
      return std::sin(t * std::numbers::pi_v<float> / 2.0f);
    case Ease::easeOutBack: {
      const float u = t - 1.0f;
      return 1.0f + 2.70158f * u * u * u + 1.70158f * u * u;
    }
  }
  return t;
}

namespace {

// At e = 1 the target itself is returned, because from + (to - from) can miss it by rounding.
Vector3 Between(Vector3 from, Vector3 to, float e) { return e == 1.0f ? to : from + (to - from) * e; }

// A sum of frame times that should land on the tween's time (3 x 1/60 s for 0.05 s) may fall short by
// rounding; that much short still counts as arrived.
constexpr double kSlack = 1e-6;

}  // namespace

void Tween::MoveTo(GameObject* go, Vector3 position, const TweenOptions& options) {
  if (!go) return;
  const Vector3 from = go->transform()->position();
  Start(go, kMove, options,
        [from, position](GameObject& g, float e) { g.transform()->SetPosition(Between(from, position, e)); });
}

void Tween::ScaleTo(GameObject* go, Vector3 scale, const TweenOptions& options) {
  if (!go) return;
  const Vector3 from = go->transform()->localScale();
  Start(go, kScale, options,
        [from, scale](GameObject& g, float e) { g.transform()->SetLocalScale(Between(from, scale, e)); });
}

void Tween::RotateTo(GameObject* go, float yaw, const TweenOptions& options) {
  if (!go) return;
  const Vector3 e = go->transform()->localEulerAngles();
  // Reading the yaw as a signed angle keeps the turn short: a stored 250 becomes -110, so going to
  // -104 turns 6 degrees and not 146.
  const float from = Mathf::DeltaAngle(0.0f, e.y);
  Start(go, kRotate, options, [e, from, yaw](GameObject& g, float t) {
    const float y = t == 1.0f ? yaw : from + (yaw - from) * t;
    g.transform()->SetLocalRotation(Quaternion::Euler(e.x, y, e.z));
  });
}

void Tween::Start(GameObject* go, std::string_view kind, const TweenOptions& options, Apply apply) {
  if (!go || !apply) return;
  World::Current().System<TweenRunner>().Add(go, kind, options, std::move(apply));
}

void Tween::Stop(GameObject* go, std::string_view kind) {
  if (auto* runner = World::Current().FindSystem<TweenRunner>()) runner->Stop(go, kind);
}

int Tween::Count(const GameObject* go, std::string_view kind) {
  const auto* runner = World::Current().FindSystem<TweenRunner>();
  return runner ? runner->Count(go, kind) : 0;
}

void TweenRunner::Add(GameObject* go, std::string_view kind, const TweenOptions& options, Tween::Apply apply) {
  // Only flags the old tween, so this is fine in the middle of an advance. An empty kind matches
  // every kind and would end all of the object's tweens.
  Stop(go, kind);
  tweens_.push_back(Running{go, std::string(kind), options.time, options.ease, options.oncomplete,
                            options.oncompletetarget ? options.oncompletetarget : go, std::move(apply)});
}

void TweenRunner::Stop(const GameObject* go, std::string_view kind) {
  for (Running& r : tweens_) {
    if (r.target.get() == go && (kind.empty() || r.kind == kind)) r.dead = true;
  }
}

int TweenRunner::Count(const GameObject* go, std::string_view kind) const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const Running& r) {
    return !r.dead && r.target && r.target.get() == go && (kind.empty() || r.kind == kind);
  }));
}

void TweenRunner::ObjectDestroyed(GameObject* go) { Stop(go, {}); }

void TweenRunner::Advance(float scaledDt, float) {
  // Tweens started by a completion call join from the next frame; the list may grow meanwhile, so index.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (tweens_[i].dead) continue;
    GameObject* go = tweens_[i].target.get();
    if (!go) {
      tweens_[i].dead = true;
      continue;
    }
    tweens_[i].elapsed += scaledDt;
    const double time = tweens_[i].time;
    const bool arrived = time <= 0.0 || tweens_[i].elapsed >= time - kSlack;
    const float t = arrived ? 1.0f : static_cast<float>(tweens_[i].elapsed / time);
    // The call may start a tween, and the growing list would then move or free the function while
    // it runs, so a copy is called.
    const Tween::Apply apply = tweens_[i].apply;
    apply(*go, arrived ? 1.0f : EaseValue(tweens_[i].ease, t));
    if (!arrived) continue;
    // Flagged before the completion call, so a receiver that counts tweens no longer sees this one
    // and can start another of the same kind.
    tweens_[i].dead = true;
    const std::string method = tweens_[i].oncomplete;
    GameObject* receiver = tweens_[i].completeTarget.get();
    if (!method.empty() && receiver) receiver->SendMessage(method);
  }
  std::erase_if(tweens_, [](const Running& r) { return r.dead; });
}
