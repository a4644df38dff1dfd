#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/widgets/ui_slider.h"

namespace {

// The loading screen's progress bar, empty at the start.
GameObject* BuildLoadingSlider() {
  GameObject* bar = GameObject::Create("LoadingSlider");
  bar->AddComponent<UISlider>()->SetValue(0.0f);
  return bar;
}

}  // namespace

void RegisterLoadingSliderPrefab() { Prefab::Register("LoadingSlider", BuildLoadingSlider); }
