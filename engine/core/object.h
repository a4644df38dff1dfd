#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A reference to an engine object that can be checked: it reads as absent once the object is gone.
// Slots are process-wide and their generation only ever grows, so a reference never aliases a
// later object, not even one made by a later world.
struct ObjectRef {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectRef ref() const { return ref_; }
  // Unique for the process; never reused.
  std::uint64_t instanceId() const { return (std::uint64_t(ref_.generation) << 32) | ref_.slot; }

  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  // The live object behind a reference, or null.
  static Object* Resolve(ObjectRef ref);

  // Marks for destruction at the end of this frame (or after `delay` seconds of scaled time).
  // Destroying twice, or something already gone, does nothing.
  static void Destroy(Object* object, float delay = 0.0f);
  // Removes at once, with OnDisable and OnDestroy. Not for use on an object from inside its own callbacks.
  static void DestroyImmediate(Object* object);
  static void DontDestroyOnLoad(Object* object);

 protected:
  std::string name_;

 private:
  ObjectRef ref_;
};

// A checked handle. Copyable, comparable, cheap; `get()` is a table lookup.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(const T* object) : ref_(object ? static_cast<const Object*>(object)->ref() : ObjectRef{}) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return static_cast<T*>(Object::Resolve(ref_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void reset() { ref_ = {}; }
  ObjectRef ref() const { return ref_; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  ObjectRef ref_;
};
