#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Builders by name, in registration order; a second registration of a name replaces its builder in place.
template <class Builder>
class NamedRegistry {
 public:
  struct Entry {
    std::string name;
    Builder builder;
  };

  void Register(std::string name, Builder builder) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    if (it != entries_.end()) it->builder = std::move(builder);
    else entries_.push_back(Entry{std::move(name), std::move(builder)});
  }
  // Null for an empty or unknown name.
  const Builder* Find(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const Entry& e : entries_) {
      if (e.name == name) return &e.builder;
    }
    return nullptr;
  }
  void Clear() { entries_.clear(); }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};
