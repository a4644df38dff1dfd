/*
 * Checks the data that render and audio components hold when nothing is drawn or heard: sprites,
 * line positions, text, one-shot sounds, and also the random byte source. Bad input is refused
 * with a null result, a logged error or a default value instead of a crash. The one-shot sound
 * test depends on simulated time, so it steps the world with a fixed frame length.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/random/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "tests/support/headless_test.h"

#include <array>
#include <cstdint>

namespace {

class RenderDataTest : public HeadlessTest {};

TEST_F(RenderDataTest, SpritesNeedAPositiveRectangleAndScale) {
  const auto back = Sprite::Create("back", Rect(0, 0, 100, 140), 100.0f);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name(), "back");
  EXPECT_EQ(back->rect().width, 100.0f);
  // World size is pixels divided by pixels per unit: 140 / 100 = 1.4.
  EXPECT_FLOAT_EQ(back->worldSize().y, 1.4f);
  EXPECT_FALSE(Sprite::Create("flat", Rect(0, 0, 0, 5)));
  EXPECT_FALSE(Sprite::Create("noscale", Rect(0, 0, 5, 5), 0.0f));
  EXPECT_TRUE(Logged(LogLevel::Error, "Sprite 'flat' needs a positive size and pixels per unit"));
}

TEST_F(RenderDataTest, SpriteRendererHoldsSpriteColourOrderAndAShaderMaterial) {
  auto* r = GameObject::Create("card")->AddComponent<SpriteRenderer>();
  EXPECT_EQ(r->sprite(), nullptr);
  EXPECT_EQ(r->color(), Color::white());
  r->SetSprite(Sprite::Create("face1", Rect(0, 0, 10, 10)));
  r->SetSortingOrder(-1);
  // Negating the stored order gives 1, so a negative order must have been kept as it was.
  r->SetSortingOrder(-r->sortingOrder());
  EXPECT_EQ(r->sortingOrder(), 1);
  auto mat = Material::FromShader("Sprites/Default");
  mat->SetColor(Color(1, 0, 0, 0.5f));
  mat->SetMainTexture(Texture2D::whiteTexture());
  r->SetSharedMaterials({mat});
  EXPECT_EQ(r->material()->shaderName(), "Sprites/Default");
  EXPECT_EQ(r->material()->color(), Color(1, 0, 0, 0.5f));
  // material() returns the renderer's copy, so the blue goes there.
  r->material()->SetColor(Color::blue());
  EXPECT_EQ(mat->color(), Color(1, 0, 0, 0.5f)) << "the renderer's own instance changed, not the shared one";
}

TEST_F(RenderDataTest, LineRendererPositionsGrowShrinkAndRefuseOutOfRange) {
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {1, 2, 0});
  line->SetPosition(1, {3, 4, 0});
  // With two positions the valid indices are 0 and 1, so this write is refused and logged.
  line->SetPosition(2, {9, 9, 9});
  EXPECT_TRUE(Logged(LogLevel::Error, "LineRenderer.SetPosition: index 2 is out of bounds"));
  EXPECT_EQ(line->GetPosition(1), Vector3(3, 4, 0));
  // Reading out of range gives a zero vector.
  EXPECT_EQ(line->GetPosition(5), Vector3());
  line->SetPositionCount(3);
  // A slot added by growing starts at zero; the refused (9, 9, 9) was not kept for later.
  EXPECT_EQ(line->GetPosition(2), Vector3());
  line->SetPositionCount(-1);
  // A negative count is treated as zero.
  EXPECT_EQ(line->positionCount(), 0);
  line->SetStartWidth(0.2f);
  line->SetEndWidth(0.1f);
  EXPECT_EQ(line->startWidth(), 0.2f);
  EXPECT_EQ(line->endWidth(), 0.1f);
  auto* text = GameObject::Create("label")->AddComponent<TextMesh>();
  text->SetText("5x5");
  EXPECT_EQ(text->text(), "5x5");
}

TEST_F(RenderDataTest, PlayClipAtPointPlaysFromATemporaryObjectForTheClipsLength) {
  // Without a clip no temporary object is made to play it.
  EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, Vector3()), nullptr);
  auto clip = AudioClip::Create("pop", 4800, 1, 48000);  // 0.1 s
  AudioSource* source = AudioSource::PlayClipAtPoint(clip, {1, 2, 3}, 0.5f);
  ASSERT_NE(source, nullptr);
  // The object destroys itself when the clip ends, so it is watched through a handle, which then
  // tests false where a raw pointer would dangle.
  const Handle<GameObject> go(source->gameObject());
  EXPECT_EQ(go->name(), "One shot audio");
  EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->volume(), 0.5f);
  // Five steps of 0.01 s reach 0.05 s, half of the clip. Six more reach 0.11 s, just past its 0.1
  // s, and the object is gone.
  Step(5, 0.01f);
  EXPECT_TRUE(go);
  Step(6, 0.01f);
  EXPECT_FALSE(go);
}

TEST_F(RenderDataTest, CryptoBytesComeFromTheInjectedSourceAndSeedsRepeat) {
  std::array<std::uint8_t, 4> bytes{};
  // The injected source fills byte i with 200 + i, so the result can be predicted. Returning true
  // reports success to CryptoBytes.
  Random::SetCryptoSource([](void* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) static_cast<std::uint8_t*>(out)[i] = static_cast<std::uint8_t>(200 + i);
    return true;
  });
  ASSERT_TRUE(Random::CryptoBytes(bytes.data(), bytes.size()));
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 4>{200, 201, 202, 203}));

  std::array<std::uint8_t, 11> a{}, b{}, c{};
  // Seeding replaces the injected source with a repeatable stream.
  Random::SeedCryptoSource(7);
  ASSERT_TRUE(Random::CryptoBytes(a.data(), 5));
  // Drawing 5 and then 6 bytes must equal one draw of 11. A source that dropped leftover bytes
  // between draws would fail here, as 5 is not a whole number of 4-byte words.
  ASSERT_TRUE(Random::CryptoBytes(a.data() + 5, 6));  // split draws give the same stream
  Random::SeedCryptoSource(7);
  ASSERT_TRUE(Random::CryptoBytes(b.data(), b.size()));
  Random::SeedCryptoSource(8);
  ASSERT_TRUE(Random::CryptoBytes(c.data(), c.size()));
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

}  // namespace
