#pragma once

#include "engine/core/object.h"

#include <array>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <vector>

// A multicast event whose handlers are bound to (object, method): two handlers bound to the same
// object and method are equal. Subscribing appends; unsubscribing removes the most recent equal one;
// raising calls a snapshot, skipping handlers whose object is gone.
template <class... Args>
class Event {
 public:
  // One method of one object, as a value: a handler built later unsubscribes one built earlier.
  class Handler {
   public:
    Handler() = default;
    template <class C>
    Handler(C* target, void (C::*method)(Args...)) {
      if (!target) return;
      target_ = static_cast<Object*>(target)->ref();
      type_ = &typeid(method);
      static_assert(sizeof(method) <= sizeof(key_), "member pointer too large");
      std::memcpy(key_.data(), &method, sizeof(method));
      call_ = [method](Object* o, Args... args) { (static_cast<C*>(o)->*method)(args...); };
    }
    // False for a handler bound to no object.
    bool bound() const { return type_ != nullptr; }
    ObjectRef target() const { return target_; }
    friend bool operator==(const Handler& a, const Handler& b) {
      if (!a.bound() || !b.bound()) return a.bound() == b.bound();
      return a.target_ == b.target_ && *a.type_ == *b.type_ && a.key_ == b.key_;
    }

   private:
    friend class Event;
    ObjectRef target_;
    const std::type_info* type_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> key_{};
    std::function<void(Object*, Args...)> call_;
  };

  template <class C>
  void Add(C* target, void (C::*method)(Args...)) {
    Add(Handler(target, method));
  }
  void Add(Handler handler) {
    if (handler.bound()) handlers_.push_back(std::move(handler));
  }

  template <class C>
  void Remove(C* target, void (C::*method)(Args...)) {
    Remove(Handler(target, method));
  }
  void Remove(const Handler& handler) {
    if (!handler.bound()) return;
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      if (*it == handler) {
        handlers_.erase(std::next(it).base());
        return;
      }
    }
  }

  // Removes every handler bound to `target`.
  void RemoveAll(const Object* target) {
    if (!target) return;
    std::erase_if(handlers_, [&](const Handler& h) { return h.target_ == target->ref(); });
  }

  void Invoke(Args... args) const {
    const std::vector<Handler> snapshot = handlers_;
    for (const Handler& h : snapshot) {
      if (Object* o = Object::Resolve(h.target_)) h.call_(o, args...);
    }
  }

  std::size_t count() const { return handlers_.size(); }
  bool empty() const { return handlers_.empty(); }
  void Clear() { handlers_.clear(); }

 private:
  std::vector<Handler> handlers_;
};
