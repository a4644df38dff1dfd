#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "screens/mobile_ads_manager.h"

namespace {

// The advertising gateway. It stays across scene loads; a later copy destroys itself.
GameObject* BuildMobileAdsManager() {
  GameObject* go = GameObject::Create("MobileAdsManager");
  go->AddComponent<MobileAdsManager>();
  return go;
}

}  // namespace

void RegisterMobileAdsManagerPrefab() { Prefab::Register("MobileAdsManager", BuildMobileAdsManager); }
