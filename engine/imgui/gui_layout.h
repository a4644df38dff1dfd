#pragma once

#include "engine/imgui/gui.h"
#include "engine/math/rect.h"

#include <optional>
#include <string>

// A size a layout control asks for instead of its style's.
struct GUILayoutOption {
  float height = 0.0f;
};

// Controls placed by a layout area rather than by rectangles. In an area, controls stack from its top down,
// each as wide as the area and as high as its style's fixed height (or a height option); the next one
// lies lower by the larger of the two margins between them (the first one's bottom, the next one's top).
// Areas nest; an area's rectangle is in the GUI space of the current matrix.
class GUILayout {
 public:
  static constexpr float kDefaultHeight = 20.0f;  // a control whose style has no fixed height

  static void BeginArea(const Rect& area);
  static void EndArea();
  static GUILayoutOption Height(float height) { return GUILayoutOption{height}; }

  // A button of the skin's button style.
  static bool Button(const std::string& text, std::optional<GUILayoutOption> option = std::nullopt);

  // The rectangle the next control of `style` (with `option`) takes in the innermost area, moving the area
  // on past it; outside an area, an empty rectangle at the origin.
  static Rect NextRect(const GUIStyle& style, std::optional<GUILayoutOption> option);
};
