/*
 * Checks the setters of widgets through a UISprite and a UILabel in a headless world. Sizes drive
 * an optional BoxCollider, alpha and fill are held to 0..1, and NaN, negative sizes and a zero
 * font size leave the old value in place. Refusals are counted as logged errors, so a silent one
 * fails the test too.
 */
#include "engine/widgets/ui_widget.h"

#include "engine/physics/box_collider.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "tests/support/headless_test.h"

#include <cmath>

namespace {

class UIWidgetTest : public HeadlessTest {};

TEST_F(UIWidgetTest, AutoResizeKeepsABoxColliderTheWidgetsSize) {
  auto* sprite = GameObject::Create("Bar")->AddComponent<UISprite>();
  sprite->SetDimensions(120, 30);
  EXPECT_EQ(sprite->GetComponent<BoxCollider>(), nullptr);  // off by default

  sprite->SetAutoResizeBoxCollider(true);
  BoxCollider* box = sprite->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size(), Vector3(120, 30, 0));
  EXPECT_EQ(box->center(), Vector3::zero());

  sprite->SetWidth(200);
  EXPECT_EQ(box->size(), Vector3(200, 30, 0));
  // Still one collider after two sizes: a resize updates the box it has and adds no other.
  EXPECT_EQ(sprite->gameObject()->GetComponents<BoxCollider>().size(), 1u);

  sprite->SetAutoResizeBoxCollider(false);
  sprite->SetHeight(80);
  EXPECT_EQ(box->size(), Vector3(200, 30, 0));
  // An explicit call fits the same box even with auto-resize off.
  EXPECT_EQ(sprite->ResizeCollider(), box);
  EXPECT_EQ(box->size(), Vector3(200, 80, 0));
}

TEST_F(UIWidgetTest, AlphaAndFillClampAndNaNIsRefused) {
  struct Case {
    float in;
    float out;
  };
  const Case cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {7.0f, 1.0f}};
  auto* sprite = GameObject::Create("Sprite")->AddComponent<UISprite>();
  EXPECT_EQ(sprite->color(), Color::white());
  for (const Case& k : cases) {
    SCOPED_TRACE(k.in);
    sprite->SetAlpha(k.in);
    EXPECT_FLOAT_EQ(sprite->alpha(), k.out);
    EXPECT_FLOAT_EQ(sprite->color().a, k.out);
    sprite->SetFillAmount(k.in);
    EXPECT_FLOAT_EQ(sprite->fillAmount(), k.out);
  }
  sprite->SetColor({0.2f, 0.4f, 0.6f, 3.0f});
  EXPECT_EQ(sprite->color(), Color(0.2f, 0.4f, 0.6f, 1.0f));
  // Fill and alpha are both 1 by now, from the clamped 7 and the clamped 3. Each refused NaN logs
  // one error; clamping logs none.
  sprite->SetFillAmount(std::nanf(""));
  sprite->SetAlpha(std::nanf(""));
  EXPECT_FLOAT_EQ(sprite->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
  EXPECT_EQ(Debug::Count(LogLevel::Error), 2u);
}

TEST_F(UIWidgetTest, BadSizesAreRefusedWithAnError) {
  auto* label = GameObject::Create("Label")->AddComponent<UILabel>();
  label->SetDimensions(40, 20);
  label->SetWidth(-1);
  // The valid width of 10 is dropped along with the bad height, so the width stays 40.
  label->SetDimensions(10, -10);
  label->SetFontSize(0);
  EXPECT_EQ(label->width(), 40);
  EXPECT_EQ(label->height(), 20);
  EXPECT_EQ(label->fontSize(), 16);
  EXPECT_EQ(Debug::Count(LogLevel::Error), 3u);
}

}  // namespace
