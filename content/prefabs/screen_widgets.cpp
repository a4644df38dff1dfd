/*
 * Builds the objects and widgets that the screen prefabs are made of. The helpers rest on one
 * another: a button or bar starts as a sprite, and a sprite or label starts as a node placed under
 * its parent. The root's scale turns design pixels into world units, so the helpers below it take
 * pixel values unchanged.
 */
#include "content/prefabs/screen_widgets.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"

GameObject* MakeScreenRoot(const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->SetLayer(UICamera::kUILayer);
  // The scale is 2 / 800 = 0.0025, so a child at y = 400, the top edge, lies 1 unit above the
  // root.
  go->transform()->SetLocalScale(Vector3(kScreenPixel, kScreenPixel, kScreenPixel));
  return go;
}

GameObject* MakeWidgetNode(const std::string& name, Transform* parent, float x, float y) {
  GameObject* go = GameObject::Create(name);
  go->SetLayer(UICamera::kUILayer);
  go->transform()->SetParent(parent, false);
  // Set after the parent, so that x and y end up as the offset from it whatever SetParent did to
  // the position.
  go->transform()->SetLocalPosition(Vector3(x, y, 0.0f));
  return go;
}

UISprite* MakeWidgetSprite(const std::string& name, Transform* parent, float x, float y, int width, int height,
                           const std::string& sprite, int depth) {
  auto* s = MakeWidgetNode(name, parent, x, y)->AddComponent<UISprite>();
  s->SetSpriteName(sprite);
  s->SetDimensions(width, height);
  s->SetDepth(depth);
  return s;
}

UISprite* MakeWidgetBar(const std::string& name, Transform* parent, float x, float y, int width, int height,
                        float fill) {
  UISprite* bar = MakeWidgetSprite(name, parent, x, y, width, height, "bar_fill", 2);
  bar->SetFillDirection(UIFillDirection::Horizontal);
  bar->SetFillAmount(fill);
  return bar;
}

UILabel* MakeWidgetLabel(const std::string& name, Transform* parent, float x, float y, int width, int height,
                         const std::string& text, int depth) {
  auto* label = MakeWidgetNode(name, parent, x, y)->AddComponent<UILabel>();
  label->SetDimensions(width, height);
  label->SetDepth(depth);
  label->SetText(text);
  return label;
}

UIButton* MakeWidgetButton(const std::string& name, Transform* parent, float x, float y, int width, int height,
                           const std::string& sprite) {
  UISprite* face = MakeWidgetSprite(name, parent, x, y, width, height, sprite, 3);
  face->SetAutoResizeBoxCollider(true);
  // The button joins the sprite's own object, so callers can hide face and button together through
  // the button's gameObject().
  return face->gameObject()->AddComponent<UIButton>();
}
