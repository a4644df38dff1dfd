#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

#include <string>

class RectTransform;

// Something a canvas draws in its object's RectTransform. Graphics are drawn in hierarchy order, so a
// later one lies on top; the pointer hits the topmost raycast target under it.
class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
};

// A filled rectangle of its colour.
class Image : public Graphic {};

// A line or block of text.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // In pixels; above 0 (a smaller size is refused with an error).
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);

 private:
  std::string text_;
  int fontSize_ = 14;
};
