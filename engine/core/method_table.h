#pragma once

#include <functional>
#include <optional>
#include <tuple>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

class Behaviour;
class Routine;

// The argument of a call by name: nothing, or one number converted to the receiver's parameter type.
using MethodArg = std::optional<double>;

// Per-class table of the methods the game calls by name (delayed calls, messages, named routines,
// animation events, buttons). A class fills it in `static void RegisterMethods(MethodTable&)` and calls
// its base's to inherit those names.
class MethodTable {
 public:
  using Call = std::function<void(Behaviour&, const MethodArg&)>;
  using StartRoutine = std::function<Routine(Behaviour&, const MethodArg&)>;

  struct Entry {
    Call call;              // set for plain methods
    StartRoutine routine;   // set for routine methods
  };

  template <class C, class R, class... A>
  void Add(std::string name, R (C::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "methods called by name take no argument or one number");
    static_assert(std::is_base_of_v<Behaviour, C>, "methods called by name belong to a Behaviour");
    Entry e;
    auto invoke = [method](Behaviour& b, const MethodArg& arg) -> R {
      C& self = static_cast<C&>(b);
      if constexpr (sizeof...(A) == 0) {
        (void)arg;
        return (self.*method)();
      } else {
        using P = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
        const double v = arg.value_or(0.0);
        if constexpr (std::is_same_v<P, bool>) return (self.*method)(v != 0.0);
        else return (self.*method)(static_cast<P>(v));
      }
    };
    if constexpr (std::is_same_v<R, Routine>) e.routine = invoke;
    else e.call = [invoke](Behaviour& b, const MethodArg& arg) { invoke(b, arg); };
    entries_[std::move(name)] = std::move(e);
  }

  const Entry* Find(std::string_view name) const {
    auto it = entries_.find(std::string(name));
    return it == entries_.end() ? nullptr : &it->second;
  }

  template <class T>
  static const MethodTable& For() {
    static const MethodTable table = [] {
      MethodTable t;
      if constexpr (requires { T::RegisterMethods(t); }) T::RegisterMethods(t);
      return t;
    }();
    return table;
  }

 private:
  std::unordered_map<std::string, Entry> entries_;
};
