#pragma once

#include "engine/widgets/ui_atlas.h"
#include "engine/widgets/ui_widget.h"

#include <memory>
#include <string>

enum class UIFillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A picture from the atlas by name, optionally drawn only in part (a filled bar or dial).
class UISprite : public UIWidget {
 public:
  const std::string& spriteName() const { return spriteName_; }
  void SetSpriteName(std::string name) { spriteName_ = std::move(name); }
  const std::shared_ptr<UIAtlas>& atlas() const { return atlas_; }
  void SetAtlas(std::shared_ptr<UIAtlas> atlas) { atlas_ = std::move(atlas); }
  // Width and height := the atlas sprite's of the current name; with no atlas or a name the atlas
  // does not hold, the widget keeps its size.
  void MakePixelPerfect();
  // The part drawn, clamped to 0..1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  UIFillDirection fillDirection() const { return fillDirection_; }
  void SetFillDirection(UIFillDirection direction) { fillDirection_ = direction; }

 private:
  std::string spriteName_;
  std::shared_ptr<UIAtlas> atlas_;
  float fillAmount_ = 1.0f;
  UIFillDirection fillDirection_ = UIFillDirection::Radial360;
};
