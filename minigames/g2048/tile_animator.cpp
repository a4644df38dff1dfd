/*
 * Moves and grows a tile through tweens: setPosition records both ends of a slide, and
 * animatePositionChange starts it and marks the tile busy until the tween calls back.
 */
#include "minigames/g2048/tile_animator.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

void TileAnimator::RegisterMethods(MethodTable& t) { t.Add("animationFinished", &TileAnimator::animationFinished); }

void TileAnimator::Awake() {
  oldPosition = newPosition = transform()->position();
  isAnimationFinished = true;
}

void TileAnimator::setPosition(Vector3 sourcePosition, Vector3 targetPosition) {
  oldPosition = sourcePosition;
  newPosition = targetPosition;
}

void TileAnimator::animatePositionChange() {
  if (oldPosition != newPosition) {
    isAnimationFinished = false;
    TweenOptions o;
    o.time = kSlideTime;
    o.ease = Ease::easeOutSine;
    // The tween finds its callback by this name, so it must match the one in RegisterMethods.
    o.oncomplete = "animationFinished";
    Tween::MoveTo(gameObject(), newPosition, o);
  }
  // With both ends equal, a second call starts no new slide.
  oldPosition = newPosition;
}

void TileAnimator::animationFinished() { isAnimationFinished = true; }

void TileAnimator::entryAnimation() {
  TweenOptions o;
  o.time = kEntryTime;
  o.ease = Ease::easeOutBack;
  Tween::ScaleTo(gameObject(), Vector3(1.0f, 1.0f, 0.1f), o);
}
