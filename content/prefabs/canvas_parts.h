#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <string>

class Button;
class GameObject;
class Text;
class Transform;
class UILabel;

// Pieces the canvas prefabs are made of, in screen pixels (the default screen is 480 x 800).
// An element of `size` centred at `at` relative to `parent`.
GameObject* CanvasElement(const std::string& name, Transform* parent, Vector2 at, Vector2 size);
// A text element; not a target for the pointer.
Text* CanvasText(const std::string& name, Transform* parent, Vector2 at, Vector2 size, const std::string& text,
                 int fontSize, Color color = Color::black());
// A widget-kit label placed on a canvas panel at `at` (its local position), showing `text` in `fontSize`.
UILabel* CanvasLabel(const std::string& name, Transform* parent, Vector3 at, const std::string& text, int fontSize);
// A button: an image of `color` with a Button, and a child text named `labelName` (the name + "Text" when
// empty) showing `label`.
Button* CanvasButton(const std::string& name, Transform* parent, Vector2 at, Vector2 size, const std::string& label,
                     Color color = Color::white(), const std::string& labelName = {});
