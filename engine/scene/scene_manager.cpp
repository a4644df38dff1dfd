#include "engine/scene/scene_manager.h"

#include "engine/core/world.h"

#include <algorithm>

namespace {

struct Entry {
  std::string name;
  SceneManager::Builder builder;
};

std::vector<Entry>& Registry() {
  static std::vector<Entry> registry;
  return registry;
}

}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
  auto& r = Registry();
  auto it = std::find_if(r.begin(), r.end(), [&](const Entry& e) { return e.name == name; });
  if (it != r.end()) it->builder = std::move(builder);
  else r.push_back(Entry{std::move(name), std::move(builder)});
}

void SceneManager::ClearRegistry() { Registry().clear(); }

const SceneManager::Builder* SceneManager::FindBuilder(std::string_view name) {
  if (name.empty()) return nullptr;
  for (const Entry& e : Registry()) {
    if (e.name == name) return &e.builder;
  }
  return nullptr;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }

std::string SceneManager::SceneNameAt(int buildIndex) {
  const auto& r = Registry();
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
  const auto& r = Registry();
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i].name == s.name) s.buildIndex = static_cast<int>(i);
  }
  return s;
}
