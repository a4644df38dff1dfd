#pragma once

#include <optional>
#include <string>
#include <string_view>

class GameObject;
class World;

// Object paths of the script commands: "C" (an object named C), "A/B/C" (the first object, in creation
// order, named C with an ancestor named B that has an ancestor named A, at any depth), and "@TAG[I]/..."
// (starting at the I-th active object tagged TAG, in creation order).

// Whether a command's name is to be read as a path (it has a "/" or starts with "@").
inline bool IsObjectPath(std::string_view name) {
  return name.find('/') != std::string_view::npos || (!name.empty() && name.front() == '@');
}

// Why `path` is malformed, or nothing when it is well formed.
std::optional<std::string> CheckObjectPath(std::string_view path);

// The object at a well-formed path; with `activeOnly`, only objects active in the hierarchy are found.
GameObject* FindObjectByPath(const World& world, std::string_view path, bool activeOnly);
