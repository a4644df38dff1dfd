/*
 * Derives world poses from stored local ones and maintains the links between parents and children.
 * No world value is cached: the getters recurse up through the parents, so a change to an ancestor
 * shows on the next read. World setters convert their argument into the parent's space and store
 * the result locally. Each link is held at both ends, and SetParent updates the two together.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

#include <algorithm>

namespace {

// A zero divisor gives 0 instead of infinity or NaN: (4, 6, 8) by (2, 0, 4) is (2, 0, 2).
Vector3 SafeDivide(const Vector3& v, const Vector3& s) {
  return Vector3(s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f, s.z != 0.0f ? v.z / s.z : 0.0f);
}

}  // namespace

const std::string& Transform::name() const { return gameObject_->name(); }

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
}

// Multiplies per axis and ignores rotation, so it is only approximate under a rotated, unevenly
// scaled parent.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  // Scale, then rotate, then move: with scale 2, no rotation and position (1, 0, 0), the point (3,
  // 0, 0) becomes (7, 0, 0).
  Vector3 local = localRotation_ * Vector3::Scale(localScale_, p) + localPosition_;
  return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  // The ancestors are undone first, then this transform's own steps in reverse order: 7 - 1 = 6,
  // and 6 / 2 = 3.
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  return SafeDivide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  Vector3 local = localRotation_ * Vector3::Scale(localScale_, v);
  return parent_ ? parent_->TransformVector(local) : local;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::Translate(const Vector3& delta, bool self) {
  SetPosition(position() + (self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, bool self) {
  Quaternion q = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the object's own axes and needs no parent; multiplying
  // the world rotation on the left turns about world axes.
  if (self) localRotation_ = localRotation_ * q;
  else SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, bool self) {
  if (self) localRotation_ = localRotation_ * Quaternion::AngleAxis(angle, axis);
  else SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 dir = target - position();
  if (dir.sqrMagnitude() == 0.0f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Parenting to itself or to a descendant would close a loop, and the walks up parent_ would
  // never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // Read before relinking, because these values depend on the old parent chain.
  const Vector3 pos = position();
  const Quaternion rot = rotation();
  const Vector3 scale = lossyScale();
  if (parent_) parent_->RemoveChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    localScale_ = parent_ ? SafeDivide(scale, parent_->lossyScale()) : scale;
  }
  gameObject_->ParentChanged();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    // For the last part slash is npos, so substr takes all that remains.
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_) {
      if (c->name() == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    t = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  // Only an empty path leaves t at the start; "A/" still finds A, as its remainder is empty.
  return t == this ? nullptr : const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& c = parent_->children_;
  // Erasing first makes the index count the other siblings: of A, B, C, moving A to 3 clamps to 2
  // and gives B, C, A.
  c.erase(std::find(c.begin(), c.end(), this));
  index = std::clamp(index, 0, static_cast<int>(c.size()));
  c.insert(c.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount());
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == other) return true;
  }
  return false;
}

// SetParent takes each child out of children_, so the loop rereads the last entry instead of
// iterating. World poses are kept.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr);
}

// Leaves the child's parent_ untouched; SetParent overwrites it right after.
void Transform::RemoveChild(Transform* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
}
