#pragma once

#include <string>

class Transform;

// The first direct child of `theParent`, in child order, tagged `childTag`; none for an empty tag, an absent
// parent or no match. Grandchildren are not searched.
Transform* FindChildByTag(const Transform* theParent, const std::string& childTag);
