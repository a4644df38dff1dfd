/*
 * Shares a size change between both corner offsets by the pivot: 10 wider at pivot x 0.25 moves
 * the left edge by -2.5 and the right by 7.5.
 */
#include "minigames/drawline/ui_extension.h"

#include "engine/canvas/rect_transform.h"

void UIExtension::SetSize(RectTransform* trans, Vector2 newSize) {
  if (!trans) return;
  const Vector2 d = newSize - trans->sizeDelta;
  trans->SetOffsetMin(trans->offsetMin() - Vector2(d.x * trans->pivot.x, d.y * trans->pivot.y));
  trans->SetOffsetMax(trans->offsetMax() + Vector2(d.x * (1.0f - trans->pivot.x), d.y * (1.0f - trans->pivot.y)));
}
