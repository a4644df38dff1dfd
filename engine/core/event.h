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
  template <class C>
  void Add(C* target, void (C::*method)(Args...)) {
    if (!target) return;
    Handler h;
    h.target = static_cast<Object*>(target)->ref();
    h.type = &typeid(method);
    static_assert(sizeof(method) <= sizeof(h.key), "member pointer too large");
    std::memcpy(h.key.data(), &method, sizeof(method));
    h.call = [method](Object* o, Args... args) { (static_cast<C*>(o)->*method)(args...); };
    handlers_.push_back(std::move(h));
  }

  template <class C>
  void Remove(C* target, void (C::*method)(Args...)) {
    if (!target) return;
    Handler probe;
    probe.target = static_cast<Object*>(target)->ref();
    probe.type = &typeid(method);
    std::memcpy(probe.key.data(), &method, sizeof(method));
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      if (it->SameAs(probe)) {
        handlers_.erase(std::next(it).base());
        return;
      }
    }
  }

  // Removes every handler bound to `target`.
  void RemoveAll(const Object* target) {
    if (!target) return;
    std::erase_if(handlers_, [&](const Handler& h) { return h.target == target->ref(); });
  }

  void Invoke(Args... args) const {
    const std::vector<Handler> snapshot = handlers_;
    for (const Handler& h : snapshot) {
      if (Object* o = Object::Resolve(h.target)) h.call(o, args...);
    }
  }

  std::size_t count() const { return handlers_.size(); }
  bool empty() const { return handlers_.empty(); }
  void Clear() { handlers_.clear(); }

 private:
  struct Handler {
    ObjectRef target;
    const std::type_info* type = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> key{};
    std::function<void(Object*, Args...)> call;
    bool SameAs(const Handler& o) const { return target == o.target && *type == *o.type && key == o.key; }
  };
  std::vector<Handler> handlers_;
};
