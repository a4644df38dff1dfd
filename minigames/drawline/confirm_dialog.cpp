/*
 * Plays the dialog and its overlay together, each skipped when its animator is absent; Start must
 * run first to fill in unset handles.
 */
#include "minigames/drawline/confirm_dialog.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

void ConfirmDialog::Start() {
  if (!animator) animator = GetComponent<Animator>();
  if (!blackAreaAnimator) {
    if (GameObject* overlay = GameObject::Find("BlackArea")) blackAreaAnimator = overlay->GetComponent<Animator>();
  }
}

void ConfirmDialog::Show() {
  if (Animator* a = blackAreaAnimator.get()) a->SetTrigger("Running");
  if (Animator* a = animator.get()) {
    // The opposite parameter is cleared before the new one is raised, so On and Off do not stand
    // together.
    a->SetBool("Off", false);
    a->SetTrigger("On");
  }
}

void ConfirmDialog::Hide() {
  if (Animator* a = blackAreaAnimator.get()) a->SetBool("Running", false);
  if (Animator* a = animator.get()) {
    a->SetBool("On", false);
    a->SetTrigger("Off");
  }
}
