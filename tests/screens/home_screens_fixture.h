#pragma once

#include "content/content.h"
#include "content/scenes/home_scenes.h"
#include "engine/ads/display_ads.h"
#include "engine/ads/video_ads.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_camera.h"
#include "screens/ui_hud.h"
#include "screens/ui_panel_pet_state.h"
#include "tests/support/headless_test.h"

#include <string>

// A home scene of the game's own content with its heads-up display and needs panel, after a normal
// start's persistent managers. Frames are 0.02 s, one step of a need bar each.
class HomeScreensTest : public HeadlessTest {
 protected:
  static constexpr float kFrame = 0.02f;

  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterGameContent();
    MakePersistentManagers();
  }

  // Loads `scene` and runs three frames: the screens start, the gateway has its interstitial and the
  // video placements are ready (unless the test said otherwise first).
  void Enter(const std::string& scene) {
    ASSERT_TRUE(world().LoadSceneNow(scene));
    Step(3, kFrame);
  }
  // Runs frames until a requested scene load has happened.
  void Settle() { Step(2, kFrame); }

  // Ads the stand-ins will never have.
  void NoInterstitial() { DisplayAds::Current().settings().interstitial.outcome = AdLoadOutcome::Never; }
  void NoVideo(const char* placement) { VideoAds::Current().placements()[placement].readyAfter.reset(); }

  UIHUD* hud() const { return UIHUD::instance->get(); }
  UIPanelpetState* panel() const { return UIPanelpetState::instance->get(); }
  GameObject* HudPart(const std::string& path) const { return Part(hud(), "_game_obj/" + path); }
  GameObject* PanelPart(const std::string& path) const { return Part(panel(), "_game_obj/" + path); }
  static bool Shown(const GameObject* go) { return go && go->activeInHierarchy(); }

  // Touches the widget's middle through the UI camera it sits under (the kitchen has its own), as a finger
  // would (two frames).
  void Press(GameObject* widget) {
    ASSERT_TRUE(Shown(widget)) << (widget ? widget->name() : "null") << " is not shown";
    const UICamera* own = widget->GetComponentInParent<UICamera>();
    GameObject* ui = own ? own->gameObject() : GameObject::FindWithTag("UICamera");
    ASSERT_NE(ui, nullptr);
    const Vector3 s = ui->GetComponent<Camera>()->WorldToScreenPoint(widget->GetComponent<Collider>()->bounds().center);
    Tap(s.x, s.y);
  }

 private:
  static GameObject* Part(const Component* owner, const std::string& path) {
    if (!owner) return nullptr;
    Transform* t = owner->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
};
