/*
 * Spawns the burst as a child at the object's x and y, with z taken from starEffectZPosition.
 */
#include "minigames/drawline/stars_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

void StarsEffect::CreateStarsEffect() {
  const Vector3 at = transform()->position();
  Instantiate(starsEffectPrefab, Vector3(at.x, at.y, starEffectZPosition), Quaternion::identity(), transform());
}
