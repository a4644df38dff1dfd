#pragma once

#include <memory>

class AnimatorController;

// The cats' two animation controllers, shared by every cat. `_ani_None` is driven by the wandering
// behaviour through "pat", "run", "walk" and "y_walk"; `_ani_Other` by the triggers of the selected cat's
// animation requests and touch reactions, each leading from any state to the state of the same name.
std::shared_ptr<AnimatorController> CatAnimatorNone();
std::shared_ptr<AnimatorController> CatAnimatorOther();
