/*
 * Saves the current orientation before changing it, so that OnDestroy can restore it.
 */
#include "minigames/guitar/phone_orient_changer.h"

void PhoneOrientChanger::Awake() {
  _OrientationSaved = Screen::orientation();
  Screen::SetOrientation(_OrientationTarget);
}

void PhoneOrientChanger::OnDestroy() { Screen::SetOrientation(_OrientationSaved); }
