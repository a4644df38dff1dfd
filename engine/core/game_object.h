#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/method_table.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class World;

class GameObject : public Object {
 public:
  // Makes an object in the current world's active scene, at the root.
  static GameObject* Create(std::string name = "New Game Object");
  ~GameObject() override;

  Transform* transform() const { return transform_.get(); }
  World& world() const { return *world_; }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool markedForDestroy() const { return markedForDestroy_; }
  bool persistent() const;

  // Constructs T on this object; outside a scene or prefab build it wakes at once (Awake, OnEnable).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* c = owned.get();
    if constexpr (std::is_base_of_v<Behaviour, T>) {
      Behaviour* b = c;
      b->methods_ = &MethodTable::For<T>();
      b->hasUpdate_ = BehaviourCallbacks<T>::update;
      b->hasLateUpdate_ = BehaviourCallbacks<T>::lateUpdate;
      b->hasFixedUpdate_ = BehaviourCallbacks<T>::fixedUpdate;
      b->hasOnGUI_ = BehaviourCallbacks<T>::onGUI;
      if constexpr (requires { T::ExecutionOrder; }) b->executionOrder_ = T::ExecutionOrder;
    }
    Attach(std::move(owned));
    return c;
  }

  template <class T> T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Self first, then children depth first.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
      if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T> T* GetComponentInParent() const {
    for (const Transform* t = transform_.get(); t; t = t->parent()) {
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named method on every component of this object whose class has it.
  // A message with no receiver is an error in the log, never dropped silently.
  void SendMessage(std::string_view methodName, MethodArg arg = {});

  // Lookups over the current world; active objects only.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Transform;
  GameObject(World* world, std::string name);
  void Attach(std::unique_ptr<Component> component);
  void ParentChanged();
  void UpdateActiveInHierarchy(bool parentActive);
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (Transform* child : transform_->children()) child->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  World* world_;
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool markedForDestroy_ = false;
  bool tearingDown_ = false;  // its teardown has begun; destroying it again does nothing
  bool freeWhenUnpinned_ = false;
  int pinned_ = 0;            // components of it in their own teardown: the object outlives them
  bool persistent_ = false;  // on root objects kept across scene loads
  std::uint64_t sequence_ = 0;
  std::list<std::unique_ptr<GameObject>>::iterator place_;  // in the world's object list
};

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
