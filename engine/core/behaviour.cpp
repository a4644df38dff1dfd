/*
 * Forwards a behaviour's enabling, routines and delayed calls to the world that owns its object.
 * Methods called by name are looked up in the behaviour's method table, where an entry can hold a
 * plain call or a routine. Starting a routine requires an active object, but not an enabled
 * behaviour.
 */
#include "engine/core/behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/debug/log.h"

void Behaviour::SetEnabled(bool enabled) {
  // Setting the same state again must not trigger a refresh.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  gameObject()->world().RefreshEffective(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

Coroutine Behaviour::StartCoroutine(Routine routine) {
  if (!gameObject()->activeInHierarchy()) {
    Debug::LogError("A routine cannot start on the inactive object '" + name() + "'");
    return {};
  }
  return gameObject()->world().routines().Start(this, std::move(routine));
}

Coroutine Behaviour::StartCoroutine(std::string_view methodName, MethodArg arg) {
  const MethodTable::Entry* e = methods_->Find(methodName);
  if (!e || !e->routine) {
    Debug::LogError("'" + name() + "' has no routine named '" + std::string(methodName) + "'");
    return {};
  }
  // Checked before e->routine runs, so a refused start never creates the routine.
  if (!gameObject()->activeInHierarchy()) {
    Debug::LogError("A routine cannot start on the inactive object '" + name() + "'");
    return {};
  }
  return gameObject()->world().routines().Start(this, e->routine(*this, arg), std::string(methodName));
}

void Behaviour::StopCoroutine(const Coroutine& routine) { gameObject()->world().routines().Stop(routine); }
void Behaviour::StopCoroutine(std::string_view methodName) {
  gameObject()->world().routines().StopNamed(this, methodName);
}
void Behaviour::StopAllCoroutines() { gameObject()->world().routines().StopAll(this); }

void Behaviour::Invoke(std::string_view methodName, float delay) {
  scheduledInvoke_ = true;
  // The -1 stands for a single call, in contrast to the rate of 0 or more that InvokeRepeating
  // passes.
  gameObject()->world().AddInvoke(this, std::string(methodName), delay, -1.0f);
}

void Behaviour::InvokeRepeating(std::string_view methodName, float delay, float repeatRate) {
  scheduledInvoke_ = true;
  // A negative rate is raised to 0 so that it cannot be taken for a single call.
  gameObject()->world().AddInvoke(this, std::string(methodName), delay, repeatRate < 0.0f ? 0.0f : repeatRate);
}

void Behaviour::CancelInvoke() { gameObject()->world().CancelInvokes(this); }
void Behaviour::CancelInvoke(std::string_view methodName) {
  if (!methodName.empty()) gameObject()->world().CancelInvokes(this, methodName);
}
bool Behaviour::IsInvoking() const { return gameObject()->world().HasInvoke(this); }
bool Behaviour::IsInvoking(std::string_view methodName) const {
  return !methodName.empty() && gameObject()->world().HasInvoke(this, methodName);
}

// True means the name was found, even if StartCoroutine then refuses an inactive object. An entry
// with both forms uses the plain call.
bool Behaviour::CallMethod(std::string_view methodName, MethodArg arg) {
  const MethodTable::Entry* e = methods_ ? methods_->Find(methodName) : nullptr;
  if (!e) return false;
  if (e->call) e->call(*this, arg);
  else if (e->routine) StartCoroutine(methodName, arg);
  return true;
}
