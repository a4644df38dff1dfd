#pragma once

#include "engine/core/component.h"
#include "engine/core/method_table.h"
#include "engine/time/routine.h"

#include <string>
#include <string_view>

class Collider;
struct Collision;

// The base of every scripted component. The engine calls the virtual callbacks at the moments
// docs/engine.md lists; only the per-frame ones a class overrides cost anything per frame.
// Callbacks are public so the engine can tell at AddComponent which ones a class overrides.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnBecameInvisible() {}
  // Step 7, right after an animator on this object has advanced.
  virtual void OnAnimatorMove() {}

  // Routines. Starting one on an inactive object logs an error and does nothing.
  Coroutine StartCoroutine(Routine routine);
  Coroutine StartCoroutine(std::string_view methodName, MethodArg arg = {});
  void StopCoroutine(const Coroutine& routine);
  void StopCoroutine(std::string_view methodName);
  void StopAllCoroutines();

  // Delayed calls by method name, on scaled time.
  void Invoke(std::string_view methodName, float delay);
  void InvokeRepeating(std::string_view methodName, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view methodName);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view methodName) const;

  // Calls a method of this component's class table by name; false when the class has none.
  bool CallMethod(std::string_view methodName, MethodArg arg = {});
  const MethodTable& methods() const { return *methods_; }

  int executionOrder() const { return executionOrder_; }
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class GameObject;
  friend class World;
  friend class RoutineScheduler;
  static constexpr std::uint32_t kNoIndex = ~std::uint32_t{0};
  const MethodTable* methods_ = nullptr;
  std::uint64_t sequence_ = 0;  // registration order
  // Where the world's lists hold this behaviour, so that removing it costs no search.
  std::uint32_t registryIndex_ = kNoIndex;
  std::uint32_t startIndex_ = kNoIndex;
  std::uint32_t listIndex_[4] = {kNoIndex, kNoIndex, kNoIndex, kNoIndex};
  RoutineState* firstRoutine_ = nullptr;  // the routines it owns, kept by the scheduler
  RoutineState* lastRoutine_ = nullptr;
  int executionOrder_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool effective_ = false;  // enabled, awoken and on an object active in the hierarchy
  bool hasUpdate_ = false;
  bool hasLateUpdate_ = false;
  bool hasFixedUpdate_ = false;
  bool hasOnGUI_ = false;
  bool scheduledInvoke_ = false;  // ever: only then has a teardown delayed calls to cancel
};

// Whether T overrides a per-frame callback: a class that declares its own has a member pointer of its own type.
template <class T>
struct BehaviourCallbacks {
  static constexpr bool update = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
  static constexpr bool lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
  static constexpr bool fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
  static constexpr bool onGUI = !std::is_same_v<decltype(&T::OnGUI), void (Behaviour::*)()>;
};

// GameObject defines the component lookups; every user of a behaviour gets them.
#include "engine/core/game_object.h"
