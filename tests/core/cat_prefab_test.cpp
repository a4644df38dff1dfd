/*
 * Shows that the test scene's cat and a home scene cat have the same objects and components and
 * come from one registered builder. A counting wrapper replaces the builder, the test scene's cat
 * is flattened into text, then the home version of the scene is loaded and compared. Text rather
 * than pointers lets the first result outlive the second load.
 */
#include "content/scenes/home_scenes.h"
#include "engine/core/prefab.h"
#include "tests/core/pet_scene.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

std::string TypeName(const Component& c) {
  int status = 0;
  // The demangled name is a malloc buffer, hence std::free as the deleter; a nonzero status falls
  // back to the raw name.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 ? name.get() : typeid(c).name();
}

// Every object of the tree, depth first, as "path: its component types in sorted order".
void Shape(const Transform* t, const std::string& path, std::vector<std::string>& out) {
  std::vector<std::string> types;
  for (const auto& c : t->gameObject()->components()) {
    // The test scene's recording face stands in for the prefab's face.
    types.push_back(dynamic_cast<const RecordingFace*>(c.get()) ? "Swap_Tex" : TypeName(*c));
  }
  // Sorting makes the order in which components were added irrelevant; the order of children still
  // counts.
  std::sort(types.begin(), types.end());
  std::string line = path + ":";
  for (const std::string& type : types) line += " " + type;
  out.push_back(line);
  for (const Transform* child : t->children()) Shape(child, path + "/" + child->name(), out);
}

std::vector<std::string> Shape(const GameObject* root) {
  std::vector<std::string> out;
  Shape(root->transform(), root->name(), out);
  return out;
}

class CatPrefabTest : public PetSceneTest {};

TEST_F(CatPrefabTest, TheTestSceneAndTheHomeScenesMakeTheirCatsFromTheOneCatPrefab) {
  int built = 0;
  const Prefab::Builder original = *Prefab::FindBuilder("Cat");
  Prefab::Register("Cat", [&built, original] {
    ++built;
    return original();
  });

  Enter("InDoorScene");
  EXPECT_EQ(built, 1);
  std::vector<std::string> tested = Shape(cat.root);
  EXPECT_EQ(cat.spheres.size(), 4u);
  EXPECT_EQ(cat.repeat->AudioSouceSet.get(), cat.voice);

  RegisterHomeScenes();  // the game's own home scenes again
  ASSERT_TRUE(world().LoadSceneNow("InDoorScene"));
  // The counter runs on: 1 cat from the test scene plus 21 from this load.
  EXPECT_EQ(built, 1 + 21);
  GameObject* home = GameObject::Find("CatAA");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(tested, Shape(home));
}

}  // namespace
