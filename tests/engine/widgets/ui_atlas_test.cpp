/*
 * Checks the sprite size table read from plain text and its use by a widget. Text goes through
 * Parse, or through Load from a registered resource, and comes back as sizes by name. A sprite
 * then copies a size from its atlas in MakePixelPerfect, which leaves the widget as it was when
 * there is nothing to copy.
 */
#include "engine/widgets/ui_atlas.h"

#include "engine/resources/resources.h"
#include "engine/widgets/ui_sprite.h"
#include "tests/support/headless_test.h"

namespace {

class UIAtlasTest : public HeadlessTest {};

TEST_F(UIAtlasTest, ParsesSpritesAndLeavesOutBadLinesWithAnError) {
  const auto atlas = UIAtlas::Parse(
      "# name width height\n"
      "food_1_1 120 96\n"
      "\n"
      "   arrow\t40 64   # trailing comment\n"
      "broken 10\n"
      "negative -4 10\n"
      "words ten 10\n"
      "extra 1 2 3\n"
      "zero 0 0\n"
      "food_1_1 100 90\n");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->spriteCount(), 3u);
  EXPECT_EQ(atlas->GetSprite("food_1_1"), (UIAtlas::SpriteSize{100, 90}));  // a later line replaces
  EXPECT_EQ(atlas->GetSprite("arrow"), (UIAtlas::SpriteSize{40, 64}));
  EXPECT_EQ(atlas->GetSprite("zero"), (UIAtlas::SpriteSize{0, 0}));
  EXPECT_EQ(atlas->GetSprite("broken"), std::nullopt);
  EXPECT_EQ(atlas->GetSprite("Arrow"), std::nullopt);
  EXPECT_EQ(Debug::Count(LogLevel::Error), 4u);
  EXPECT_TRUE(Logged(LogLevel::Error, "UIAtlas: line 5 is not \"name width height\""));
}

TEST_F(UIAtlasTest, PixelPerfectTakesTheAtlasSizeOrKeepsTheWidgets) {
  auto atlas = std::make_shared<UIAtlas>();
  ASSERT_TRUE(atlas->AddSprite("plate", 80, 50));
  EXPECT_FALSE(atlas->AddSprite("", 1, 1));
  EXPECT_FALSE(atlas->AddSprite("bad", -1, 1));

  auto* sprite = GameObject::Create("Picture")->AddComponent<UISprite>();
  sprite->SetDimensions(30, 20);
  sprite->SetSpriteName("plate");
  sprite->MakePixelPerfect();  // no atlas yet
  EXPECT_EQ(sprite->width(), 30);

  sprite->SetAtlas(atlas);
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width(), 80);
  EXPECT_EQ(sprite->height(), 50);

  // The size goes back to 30x20 first, so a leftover 80x50 can't hide a wrong result for the
  // unknown name.
  sprite->SetDimensions(30, 20);
  sprite->SetSpriteName("unknown");
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width(), 30);
  EXPECT_EQ(sprite->height(), 20);
}

TEST_F(UIAtlasTest, LoadsFromATextResource) {
  Resources::Register("Atlas/Test", "dish 12 8\n");
  const auto atlas = UIAtlas::Load("Atlas/Test");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->GetSprite("dish"), (UIAtlas::SpriteSize{12, 8}));

  EXPECT_EQ(UIAtlas::Load("Atlas/Missing"), nullptr);
  EXPECT_TRUE(Logged(LogLevel::Error, "UIAtlas: no atlas resource 'Atlas/Missing'"));
}

}  // namespace
