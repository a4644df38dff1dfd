/*
 * Checks how a renderer hands out materials, how textures validate and read their pixels, and what
 * a primitive plane is made of. Materials set on a renderer stay shared until material() or
 * materials() is called; that call swaps in copies owned by the renderer, so later edits do not
 * reach other users of the originals. Textures report bad sizes by returning null and logging an
 * error.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/material.h"
#include "engine/render/primitive.h"
#include "engine/render/ray.h"
#include "engine/render/texture2d.h"
#include "tests/support/headless_test.h"

namespace {

class RendererTest : public HeadlessTest {};

TEST_F(RendererTest, InstancesBelongToOneRendererAndLeaveTheSharedMaterialsAlone) {
  auto body = std::make_shared<Material>("body");
  auto face = std::make_shared<Material>("face");
  const auto awake = Texture2D::Create("awake", 2, 2);
  face->SetMainTexture(awake);
  auto* first = GameObject::Create("First")->AddComponent<Renderer>();
  auto* second = GameObject::Create("Second")->AddComponent<Renderer>();
  first->SetSharedMaterials({body, face});
  second->SetSharedMaterials({body, face});

  const auto asleep = Texture2D::Create("asleep", 2, 2);
  // This first call makes the copies. The reference is to the renderer's own list, so the edit
  // through own[1] below is an edit of what the renderer uses.
  const std::vector<std::shared_ptr<Material>>& own = first->materials();
  ASSERT_EQ(own.size(), 2u);
  own[1]->SetMainTexture(asleep);

  EXPECT_NE(own[1], face);
  EXPECT_EQ(own[1]->name(), "face");
  EXPECT_EQ(own[0]->name(), "body");
  EXPECT_EQ(first->materials()[1]->mainTexture(), asleep);  // the same instances on every call
  // The copies have replaced the originals in the shared list too, so after materials() the shared
  // getter no longer returns face.
  EXPECT_EQ(first->sharedMaterials()[1], own[1]);
  EXPECT_EQ(first->material(), own[0]);
  EXPECT_EQ(face->mainTexture(), awake);
  EXPECT_EQ(second->sharedMaterials()[1], face);
  // The second renderer makes its copy only now, after the first one's texture changed, and still
  // gets the awake texture because face itself was never touched.
  EXPECT_EQ(second->materials()[1]->mainTexture(), awake);
}

TEST_F(RendererTest, InstancesCopyTheColourAndTextureOffsetAndChangeThemAlone) {
  auto ground = std::make_shared<Material>("ground");
  EXPECT_EQ(ground->color(), Color(1, 1, 1, 1));
  EXPECT_EQ(ground->mainTextureOffset(), Vector2(0, 0));
  ground->SetColor(Color(0.2f, 0.4f, 0.6f, 0.5f));
  ground->SetMainTextureOffset(Vector2(1.5f, -2.0f));
  auto* renderer = GameObject::Create("Ground")->AddComponent<Renderer>();
  renderer->SetSharedMaterials({ground});

  // The copy takes the values that ground holds at this moment; from here on the two diverge.
  const std::shared_ptr<Material> own = renderer->material();
  EXPECT_EQ(own->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));
  EXPECT_EQ(own->mainTextureOffset(), Vector2(1.5f, -2.0f));
  own->SetColor(Color(1, 0, 0, 1));
  own->SetMainTextureOffset(Vector2(-0.4f, -0.8f));

  EXPECT_EQ(renderer->material()->mainTextureOffset(), Vector2(-0.4f, -0.8f));
  EXPECT_EQ(ground->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));
  EXPECT_EQ(ground->mainTextureOffset(), Vector2(1.5f, -2.0f));
}

TEST_F(RendererTest, NewSharedMaterialsAreCopiedAgainAndEmptySlotsStayEmpty) {
  auto* renderer = GameObject::Create("Dish")->AddComponent<Renderer>();
  EXPECT_EQ(renderer->material(), nullptr);
  EXPECT_EQ(renderer->sharedMaterial(), nullptr);
  // Asking for copies while there are no materials must not mark the renderer as done, or the list
  // set next would be handed out uncopied.
  EXPECT_TRUE(renderer->materials().empty());

  auto plate = std::make_shared<Material>("plate");
  renderer->SetSharedMaterials({plate, nullptr});
  EXPECT_EQ(renderer->sharedMaterial(), plate);
  ASSERT_EQ(renderer->materials().size(), 2u);
  // A null slot keeps its place in the copied list, so slot indices still match the list that was
  // set.
  EXPECT_EQ(renderer->materials()[1], nullptr);
  renderer->material()->SetMainTexture(Texture2D::whiteTexture());
  // Still without a texture, which shows that material() returned a copy of plate made after the
  // new list was set.
  EXPECT_EQ(plate->mainTexture(), nullptr);
}

TEST_F(RendererTest, TexturesNeedAPositiveSizeAndMatchingPixels) {
  struct Case {
    int width, height;
    std::size_t pixels;
    bool made;
  };
  // A 2x3 texture takes either 6 pixels or none at all; 5 is a mismatch. A zero or negative side
  // fails even with no pixels given.
  const Case cases[] = {{2, 3, 6, true}, {2, 3, 0, true}, {0, 3, 0, false}, {2, -1, 0, false}, {2, 3, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " with " << c.pixels);
    // Clearing per case lets the error count below be exact: one for a refusal, none for a
    // success.
    Debug::ClearEntries();
    const auto texture = Texture2D::Create("t", c.width, c.height, std::vector<Color>(c.pixels, Color::red()));
    EXPECT_EQ(texture != nullptr, c.made);
    EXPECT_EQ(Debug::Count(LogLevel::Error), c.made ? 0u : 1u);
  }
  const auto& white = Texture2D::whiteTexture();
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->name(), "white");
  EXPECT_EQ(white->width(), 4);
  EXPECT_EQ(white->height(), 4);
  EXPECT_EQ(white->GetPixel(3, 3), Color::white());
  // The white texture is one shared object, so a repeated call returns the same pointer.
  EXPECT_EQ(white.get(), Texture2D::whiteTexture().get());
}

TEST_F(RendererTest, PixelsOutsideTheTextureReadTheNearestEdge) {
  // Pixels run along x first, then y: red (0,0), green (1,0), blue (0,1), black (1,1).
  const auto texture = Texture2D::Create("ramp", 2, 2, {Color::red(), Color::green(), Color::blue(), Color::black()});
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetPixel(-5, -5), Color::red());
  // Each coordinate is clamped on its own: (9,0) reads (1,0), which is green, and (0,9) reads
  // (0,1), which is blue.
  EXPECT_EQ(texture->GetPixel(9, 0), Color::green());
  EXPECT_EQ(texture->GetPixel(0, 9), Color::blue());
  EXPECT_EQ(texture->GetPixel(1, 1), Color::black());
}

}  // namespace

namespace {

TEST_F(RendererTest, TextureOffsetsByPropertyNameAndTheMainOneIsShared) {
  Material m("sky");
  // A property that was never set reads as a zero offset.
  EXPECT_EQ(m.GetTextureOffset("_BumpMap"), Vector2());
  m.SetTextureOffset("_MainTex", Vector2(0.5f, 0));
  m.SetTextureOffset("_BumpMap", Vector2(0.25f, 1));
  m.SetTextureOffset("_BumpMap", Vector2(0.75f, 1));
  EXPECT_EQ(m.mainTextureOffset(), Vector2(0.5f, 0));
  EXPECT_EQ(m.GetTextureOffset("_BumpMap"), Vector2(0.75f, 1));
  m.SetMainTextureOffset(Vector2(2, 2));
  // The main offset and "_MainTex" are two names for one value, so a write through either is read
  // through the other.
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(2, 2));
  Material copy = m;
  // The copied material has its own offsets; resetting one there leaves m at 0.75.
  copy.SetTextureOffset("_BumpMap", Vector2());
  EXPECT_EQ(m.GetTextureOffset("_BumpMap"), Vector2(0.75f, 1));
  m.SetShader("Self-Illumin/Diffuse");
  EXPECT_EQ(m.shaderName(), "Self-Illumin/Diffuse");
}

class PrimitiveTest : public HeadlessTest {};

TEST_F(PrimitiveTest, APlaneHasARendererAndAFlatColliderThatRaysHit) {
  GameObject* plane = CreatePrimitive(PrimitiveType::Plane);
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(plane->name(), "Plane");
  ASSERT_NE(plane->GetComponent<Renderer>(), nullptr);
  EXPECT_EQ(plane->GetComponent<Renderer>()->sharedMaterial()->shaderName(), "Standard");
  auto* box = plane->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  RaycastHit hit;
  // The plane reaches 5 units from its centre along x, so a downward ray at 4.9 hits and one at
  // 5.1 misses. The ray starts 5 above it, well within the 100 limit.
  EXPECT_TRUE(box->Raycast(Ray(Vector3(4.9f, 5.0f, -4.9f), Vector3(0.0f, -1.0f, 0.0f)), hit, 100.0f));
  EXPECT_FALSE(box->Raycast(Ray(Vector3(5.1f, 5.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f)), hit, 100.0f));
}

}  // namespace
