/*
 * Small builders for canvas screens, layered on each other: a text is an element with a Text
 * added, and a button is an element with an image, a Button and a text child. The widget label
 * stands apart, as it gets a plain transform and no rectangle.
 */
#include "content/prefabs/canvas_parts.h"

#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_label.h"

GameObject* CanvasElement(const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  auto* rt = go->AddComponent<RectTransform>();
  rt->sizeDelta = size;
  rt->SetAnchoredPosition(at);
  return go;
}

Text* CanvasText(const std::string& name, Transform* parent, Vector2 at, Vector2 size, const std::string& text,
                 int fontSize, Color color) {
  auto* t = CanvasElement(name, parent, at, size)->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->color = color;
  return t;
}

UILabel* CanvasLabel(const std::string& name, Transform* parent, Vector3 at, const std::string& text, int fontSize) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  go->transform()->SetLocalPosition(at);
  auto* label = go->AddComponent<UILabel>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  return label;
}

Button* CanvasButton(const std::string& name, Transform* parent, Vector2 at, Vector2 size, const std::string& label,
                     Color color, const std::string& labelName) {
  GameObject* go = CanvasElement(name, parent, at, size);
  // The text is no pointer target, so this image is the area that takes the press, even when its
  // colour is fully transparent.
  go->AddComponent<Image>()->color = color;
  auto* button = go->AddComponent<Button>();
  // The text is as large as the button and centred on it. With no label name given, a button
  // "Pause" gets a child "PauseText".
  CanvasText(labelName.empty() ? name + "Text" : labelName, go->transform(), Vector2::zero(), size, label, 40);
  return button;
}
