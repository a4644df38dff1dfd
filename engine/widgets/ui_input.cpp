/*
 * Reads and writes the text directly on the object's label, keeping no copy, and fires the submit
 * bindings on Return.
 */
#include "engine/widgets/ui_input.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/widgets/ui_label.h"

UILabel* UIInput::label() const { return gameObject()->GetComponent<UILabel>(); }

std::string UIInput::value() const {
  const UILabel* l = label();
  return l ? l->text() : std::string();
}

void UIInput::SetValue(std::string text) {
  // Without a label the text is dropped.
  if (UILabel* l = label()) l->SetText(std::move(text));
}

void UIInput::Submit() { onSubmit_.Run(this); }

void UIInput::Update() {
  if (Input::GetKeyDown(KeyCode::Return)) Submit();
}
