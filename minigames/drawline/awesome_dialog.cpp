/*
 * Switches the dialog through one animator parameter, Running; Hide also stops this object's
 * coroutines and runs on each enable.
 */
#include "minigames/drawline/awesome_dialog.h"

#include "engine/animation/animator.h"

void AwesomeDialog::Awake() {
  if (!awesomeDialogAnimator) awesomeDialogAnimator = GetComponent<Animator>();
}

void AwesomeDialog::Show() {
  if (Animator* a = awesomeDialogAnimator.get()) a->SetTrigger("Running");
}

void AwesomeDialog::Hide() {
  StopAllCoroutines();
  if (Animator* a = awesomeDialogAnimator.get()) a->SetBool("Running", false);
}
