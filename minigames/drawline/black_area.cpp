/*
 * Keeps one animator for the whole class, filled by Awake when empty, so the static Show and Hide
 * need no object.
 */
#include "minigames/drawline/black_area.h"

#include "engine/animation/animator.h"

void BlackArea::Awake() {
  if (!blackAreaAnimator->get()) blackAreaAnimator = Handle<Animator>(GetComponent<Animator>());
}

void BlackArea::Show() {
  if (Animator* a = blackAreaAnimator->get()) a->SetTrigger("Running");
}

void BlackArea::Hide() {
  if (Animator* a = blackAreaAnimator->get()) a->SetBool("Running", false);
}
