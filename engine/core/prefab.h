#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

#include <functional>
#include <string>
#include <string_view>

class GameObject;
class Transform;

// A template of an object tree: a value naming a builder registered under that name. Component fields that
// hold a template hold a Prefab; copying the value copies the name, never the objects.
class Prefab {
 public:
  // Makes the tree at the root of the current world and returns its root.
  using Builder = std::function<GameObject*()>;

  Prefab() = default;
  explicit Prefab(std::string name) : name_(std::move(name)) {}

  // Registers a builder under `name`; a second registration of a name replaces its builder. Content calls
  // this from its registration function, so a fresh process state (which empties the registry) can
  // register again.
  static void Register(std::string name, Builder builder);
  static void ClearRegistry();
  static const Builder* FindBuilder(std::string_view name);

  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty(); }
  friend bool operator==(const Prefab&, const Prefab&) = default;

 private:
  std::string name_;
};

// Builds one fresh copy of `prefab` and returns its root, which keeps the names the builder gives. The
// copy wakes like any other object: at once (Awake, OnEnable) on an active object outside a build, with
// the outermost build inside one, at its first activation under an inactive parent; Start before its
// first Update. An empty or unknown prefab logs an error and returns null, making nothing.
GameObject* Instantiate(const Prefab& prefab);
// The same, placed at a world position and rotation under `parent` (the root when null).
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
