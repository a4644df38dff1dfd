/*
 * Declares the node of the scene hierarchy, which stores a local position, rotation and scale and
 * derives world values on request. Local setters only assign a field, while world setters go
 * through the parent's current pose. The pointers to the owner, parent and children are plain
 * links that own nothing; World holds the game objects and unlinks a transform when it frees its
 * object.
 */
#pragma once

#include "engine/core/object.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

#include <string_view>
#include <vector>

class GameObject;

// Position, rotation and scale of a game object, relative to its parent; children keep their order.
class Transform : public Object {
 public:
  explicit Transform(GameObject* owner) : gameObject_(owner) {}

  GameObject* gameObject() const { return gameObject_; }
  const std::string& name() const override;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) { localRotation_ = q; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) { localScale_ = s; }
  // Converted back from the quaternion, so the angles may differ from those set while meaning the
  // same rotation.
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) { localRotation_ = Quaternion::Euler(e); }

  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  // Rotation only, so length is kept; TransformVector also applies scale, and TransformPoint adds
  // position as well.
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(const Vector3& v) const;
  Matrix4x4 localToWorldMatrix() const;
  // Rebuilds the whole parent chain and inverts it on each call, so keep the result when
  // converting many points.
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  // Moves in world space, or in local axes when `self` is true.
  void Translate(const Vector3& delta, bool self = true);
  void Rotate(const Vector3& eulers, bool self = true);
  void Rotate(const Vector3& axis, float angle, bool self = true);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

  Transform* parent() const { return parent_; }
  // Keeps the world position, rotation and scale when `worldPositionStays` (the default).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // A live reference: reparenting or destroying a child while iterating changes this vector, which
  // is why World copies handles before it destroys children.
  const std::vector<Transform*>& children() const { return children_; }
  // A child by name, or a path "A/B" below this transform; active or not.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A transform counts as a child of itself; a null argument gives false.
  bool IsChildOf(const Transform* other) const;
  void DetachChildren();

 private:
  friend class GameObject;
  // World clears parent_ on leftover children and calls RemoveChild when it frees an object.
  friend class World;
  void RemoveChild(Transform* child);

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  // Sibling order; each entry's parent_ should point back here.
  std::vector<Transform*> children_;
  // With these defaults a new transform coincides with its parent, or with the world origin if it
  // has none.
  Vector3 localPosition_ = Vector3::zero();
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
};
