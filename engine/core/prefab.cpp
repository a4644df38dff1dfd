/*
 * Turns a registered builder name into a live object tree. Both Instantiate overloads go through
 * Build, which finds the builder, runs it inside a world build and applies the optional placement
 * before the build ends.
 */
#include "engine/core/prefab.h"

#include "engine/core/game_object.h"
#include "engine/core/named_registry.h"
#include "engine/core/world.h"
#include "engine/debug/log.h"

namespace {

NamedRegistry<Prefab::Builder>& Registry() {
  static NamedRegistry<Prefab::Builder> registry;
  return registry;
}

// Runs the builder inside a build, so nothing of the copy wakes before `place` has put it where it goes.
GameObject* Build(const Prefab& prefab, const std::function<void(GameObject*)>& place) {
  const Prefab::Builder* builder = Prefab::FindBuilder(prefab.name());
  // Returns before BeginBuild, so a failed lookup leaves no build open.
  if (!builder) {
    Debug::LogError("Prefab '" + prefab.name() + "' is not registered");
    return nullptr;
  }
  World& world = World::Current();
  world.BeginBuild();
  GameObject* root = (*builder)();
  if (root && place) place(root);
  // Also reached when the builder returned null, since each BeginBuild needs its EndBuild.
  world.EndBuild();
  if (!root) Debug::LogError("Prefab '" + prefab.name() + "' made no object");
  return root;
}

}  // namespace

void Prefab::Register(std::string name, Builder builder) { Registry().Register(std::move(name), std::move(builder)); }

void Prefab::ClearRegistry() { Registry().Clear(); }

const Prefab::Builder* Prefab::FindBuilder(std::string_view name) { return Registry().Find(name); }

GameObject* Instantiate(const Prefab& prefab) { return Build(prefab, nullptr); }

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  return Build(prefab, [&](GameObject* root) {
    // Parenting comes first because the pose is in world space; set earlier, it could shift when
    // the object moves under its parent.
    if (parent) root->transform()->SetParent(parent, false);
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(rotation);
  });
}
