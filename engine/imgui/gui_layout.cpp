/*
 * Turns a stack of areas into rectangles for controls, stacking them downwards in the innermost
 * area. Each NextRect call advances that area's cursor, so it must be called once per control and
 * in display order.
 */
#include "engine/imgui/gui_layout.h"

#include "engine/core/statics.h"
#include "engine/debug/log.h"

#include <algorithm>
#include <vector>

namespace {

struct Area {
  Rect rect;
  float cursor = 0.0f;        // from the area's top to the bottom of the last control
  int lastMarginBottom = 0;
  bool empty = true;
};

StaticValue<std::vector<Area>> areas;

}  // namespace

void GUILayout::BeginArea(const Rect& area) { areas->push_back(Area{area}); }

void GUILayout::EndArea() {
  if (areas->empty()) {
    Debug::LogError("GUILayout.EndArea without a BeginArea");
    return;
  }
  areas->pop_back();
}

Rect GUILayout::NextRect(const GUIStyle& style, std::optional<GUILayoutOption> option) {
  // A given option wins over the style, even with a height of 0.
  const float height = option ? option->height : (style.fixedHeight > 0.0f ? style.fixedHeight : kDefaultHeight);
  if (areas->empty()) return Rect(0.0f, 0.0f, 0.0f, height);
  Area& a = areas->back();
  // The first control ignores its top margin. After a 20-high control with bottom margin 4, one
  // with top margin 6 starts at 26.
  if (!a.empty) a.cursor += static_cast<float>(std::max(a.lastMarginBottom, style.margin.top));
  const Rect r(a.rect.x, a.rect.y + a.cursor, a.rect.width, height);
  a.cursor += height;
  a.lastMarginBottom = style.margin.bottom;
  a.empty = false;
  return r;
}

bool GUILayout::Button(const std::string& text, std::optional<GUILayoutOption> option) {
  const GUIStyle& style = *GUI::skin().button;
  return GUI::Button(NextRect(style, option), text, style);
}
