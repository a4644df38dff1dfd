#pragma once

#include "engine/core/object.h"

#include <string>

class GameObject;
class Transform;

// Anything attached to a game object.
class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const override;
  void SetName(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Whether Destroy has been called and the flush has not happened yet.
  bool markedForDestroy() const { return markedForDestroy_; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool markedForDestroy_ = false;
  bool tearingDown_ = false;  // its OnDisable/OnDestroy are running or have run
};

// The lookups above are defined with GameObject (through behaviour.h); every user of a component gets them.
#include "engine/core/behaviour.h"
