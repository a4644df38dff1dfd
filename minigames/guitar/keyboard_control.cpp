/*
 * Takes the five string keys from the scene's button objects once at the start, then passes the
 * held state of each key to ControlInput every frame.
 */
#include "minigames/guitar/keyboard_control.h"

#include "engine/core/game_object.h"
#include "minigames/guitar/control_input.h"
#include "minigames/guitar/string_button.h"

#include <string>

void KeyboardControl::Start() {
  ControlInput = gameObject()->GetComponent<::ControlInput>();
  UpdateStringKeyArray();
}

void KeyboardControl::UpdateStringKeyArray() {
  for (int i = 0; i < 5; ++i) {
    // The buttons are named from 1 while strings count from 0, so string 0 gets the key of
    // StringButton1.
    GameObject* button = GameObject::Find("StringButton" + std::to_string(i + 1));
    StringButton* sb = button ? button->GetComponent<StringButton>() : nullptr;
    StringKeys[i] = sb ? sb->Key : KeyCode::None;
  }
}

void KeyboardControl::Update() {
  for (int i = 0; i < 5; ++i) CheckKeyCode(StringKeys[i], i);
}

void KeyboardControl::CheckKeyCode(KeyCode code, int stringIndex) {
  // A string without a button has no key and is reported as not held.
  if (::ControlInput* input = ControlInput.get())
    input->SetKeyHeld(stringIndex, code != KeyCode::None && Input::GetKey(code));
}
