/*
 * Scans one level of children and stops at the first tag match, after turning away null or empty
 * arguments.
 */
#include "minigames/drawline/find_child_by_tag.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

Transform* FindChildByTag(const Transform* theParent, const std::string& childTag) {
  if (!theParent || childTag.empty()) return nullptr;
  for (Transform* child : theParent->children()) {
    if (child->gameObject()->CompareTag(childTag)) return child;
  }
  return nullptr;
}
