/*
 * Returns process-wide state to its starting values: first the registered game statics, then the
 * engine's own services and registries.
 */
#include "engine/core/statics.h"

#include "engine/core/prefab.h"
#include "engine/debug/log.h"
#include "engine/platform/screen.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_store.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/random/random.h"
#include "engine/time/device_clock.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& Resets() {
  // Created on first use, so statics in other source files can register during their own
  // initialization, whatever the order.
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void StaticRegistry::Add(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void StaticRegistry::ResetAll() {
  // Entries are never removed, so whatever a reset captures must live as long as the process.
  for (auto& r : Resets()) r();
}

void ResetProcessState() {
  StaticRegistry::ResetAll();
  Debug::SetSink(nullptr);
  Debug::ClearEntries();
  Random::InitState(0);
  Random::SetCryptoSource({});
  DeviceClock::Reset();
  PlayerPrefs::Use(PrefsStore::InMemory());
  Resources::ClearRegistered();
  SceneManager::ClearRegistry();
  Prefab::ClearRegistry();
  Screen::Reset();
  Application::Reset();
}
