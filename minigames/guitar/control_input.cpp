/*
 * Turns the held strings reported by the readers into presses and releases, with at most two
 * strings pressed at once. The setters only record; Update compares the records with
 * ButtonsPressed and sends each difference through OnStringChange, which also moves the paddle and
 * switches the light.
 */
#include "minigames/guitar/control_input.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"

#include <string>

void ControlInput::Start() {
  ButtonsPressed.fill(false);
  ButtonsJustPressed.fill(false);
  SaveReferencesToStringButtons();
}

void ControlInput::SaveReferencesToStringButtons() {
  // Scene names count from 1, so index 0 is "StringButton1".
  for (int i = 0; i < NumStrings; ++i) StringButtons[i] = GameObject::Find("StringButton" + std::to_string(i + 1));
}

void ControlInput::Update() {
  // Index order: a string let go frees its place for a later string held in the same frame.
  for (int i = 0; i < NumStrings; ++i) {
    const bool held = keyHeld_[i] || touchHeld_[i];
    if (held && !ButtonsPressed[i]) OnStringChange(i, true);
    else if (!held && ButtonsPressed[i]) OnStringChange(i, false);
  }
}

// This runs after the frame's updates, so the gameplay's Update can still read the presses.
void ControlInput::LateUpdate() { ResetButtonsJustPressedArray(); }

void ControlInput::ResetButtonsJustPressedArray() { ButtonsJustPressed.fill(false); }

void ControlInput::OnStringChange(int stringIndex, bool pressed) {
  if (!InRange(stringIndex) || ButtonsPressed[stringIndex] == pressed) return;
  if (!pressed) {
    SetString(stringIndex, false);
    ButtonsPressed[stringIndex] = false;
    return;
  }
  // With strings 0 and 1 pressed, string 2 is refused here. If string 0 is let go, the count drops
  // to 1 before the loop reaches string 2, which is then accepted in the same frame.
  if (GetNumButtonsPressed() >= 2) return;
  SetString(stringIndex, true);
  ButtonsPressed[stringIndex] = true;
  ButtonsJustPressed[stringIndex] = true;
}

void ControlInput::SetString(int stringIndex, bool on) {
  GameObject* button = StringButtons[stringIndex].get();
  // Without a button object only the look is skipped; the caller still records the press or
  // release.
  if (!button) return;
  if (Transform* light = button->transform()->Find("Light"))
    if (Light* l = light->gameObject()->GetComponent<Light>()) l->SetEnabled(on);
  if (Transform* paddle = button->transform()->Find("Paddle")) {
    Vector3 p = paddle->position();
    p.y = on ? kPaddleHeld : kPaddleReleased;
    paddle->SetPosition(p);
  }
}

bool ControlInput::IsButtonPressed(int index) const { return InRange(index) && ButtonsPressed[index]; }

bool ControlInput::WasButtonJustPressed(int index) const { return InRange(index) && ButtonsJustPressed[index]; }

int ControlInput::GetNumButtonsPressed() const {
  int n = 0;
  for (bool b : ButtonsPressed) n += b ? 1 : 0;
  return n;
}

GameObject* ControlInput::GetStringButton(int index) const {
  return InRange(index) ? StringButtons[index].get() : nullptr;
}

void ControlInput::SetKeyHeld(int index, bool held) {
  if (InRange(index)) keyHeld_[index] = held;
}

void ControlInput::SetTouchHeld(int index, bool held) {
  if (InRange(index)) touchHeld_[index] = held;
}
