#pragma once

#include <string>

class GameObject;
class Transform;
class UIButton;
class UILabel;
class UISprite;

// The building blocks of the home screens' object trees. Positions and sizes are in the screens'
// design pixels: a 480x800 portrait screen with the origin at its centre.
// The UI camera's view is 2 units tall; the screens are laid out 800 design pixels tall.
inline constexpr float kScreenDesignHeight = 800.0f;
inline constexpr float kScreenPixel = 2.0f / kScreenDesignHeight;

// A screen's root: design pixels for its children, on the UI layer.
GameObject* MakeScreenRoot(const std::string& name);
// An empty object on the UI layer under `parent`.
GameObject* MakeWidgetNode(const std::string& name, Transform* parent, float x = 0.0f, float y = 0.0f);
UISprite* MakeWidgetSprite(const std::string& name, Transform* parent, float x, float y, int width, int height,
                           const std::string& sprite, int depth = 1);
// A filled bar, drawn from the left.
UISprite* MakeWidgetBar(const std::string& name, Transform* parent, float x, float y, int width, int height,
                        float fill);
UILabel* MakeWidgetLabel(const std::string& name, Transform* parent, float x, float y, int width, int height,
                         const std::string& text, int depth = 2);
// A sprite the UI camera can hit, with a button and no bindings yet.
UIButton* MakeWidgetButton(const std::string& name, Transform* parent, float x, float y, int width, int height,
                           const std::string& sprite);
