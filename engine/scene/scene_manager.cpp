/*
 * Keeps one process-wide table of scene builders and answers name and index lookups from it.
 * Switching scenes is handed to the current World, so no builder runs here.
 */
#include "engine/scene/scene_manager.h"

#include "engine/core/named_registry.h"
#include "engine/core/world.h"

namespace {

NamedRegistry<SceneManager::Builder>& Registry() {
  // Built on first use, so a registration made during static initialisation finds the table ready.
  static NamedRegistry<SceneManager::Builder> registry;
  return registry;
}

}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
  Registry().Register(std::move(name), std::move(builder));
}

void SceneManager::ClearRegistry() { Registry().Clear(); }

const SceneManager::Builder* SceneManager::FindBuilder(std::string_view name) { return Registry().Find(name); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Registry().entries().size()); }

std::string SceneManager::SceneNameAt(int buildIndex) {
  const auto& r = Registry().entries();
  // Checked before the cast to an unsigned index; a negative or too large index gives an empty
  // name.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(r.size())) return {};
  return r[static_cast<std::size_t>(buildIndex)].name;
}

void SceneManager::LoadScene(std::string_view name) { World::Current().RequestScene(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return World::Current().RequestSceneAsync(name);
}

Scene SceneManager::GetActiveScene() {
  Scene s;
  s.name = World::Current().activeSceneName();
  const auto& r = Registry().entries();
  for (std::size_t i = 0; i < r.size(); ++i) {
    // A name that is not in the table leaves buildIndex at -1, so IsValid() is false.
    if (r[i].name == s.name) s.buildIndex = static_cast<int>(i);
  }
  return s;
}
