#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "screens/ads_config.h"
#include "screens/ui_loading.h"

namespace {

// The loading screen with the analytics keys of the settings file; the scene gives it its progress bar.
GameObject* BuildUILoading() {
  GameObject* loading = GameObject::Create("UILoading");
  auto* screen = loading->AddComponent<UILoading>();
  const AdsConfig config = AdsConfig::Load();
  screen->_iosApiKey = config.analyticsIosKey;
  screen->_androidApiKey = config.analyticsAndroidKey;
  return loading;
}

}  // namespace

void RegisterUILoadingPrefab() { Prefab::Register("UILoading", BuildUILoading); }
