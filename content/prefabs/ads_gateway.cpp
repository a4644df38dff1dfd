/*
 * Creates a named object, gives it its one manager component and returns it.
 */
#include "content/prefabs/ads_gateway.h"

#include "engine/core/game_object.h"
#include "screens/mobile_ads_manager.h"

GameObject* MakeMobileAdsManager() {
  GameObject* go = GameObject::Create("MobileAdsManager");
  go->AddComponent<MobileAdsManager>();
  return go;
}
