/*
 * Runs the launch scene from a cold start and checks what it stores, which home scene it moves on
 * to and how its progress bar behaves. Each test prepares the stored preferences first and
 * launches afterwards, because the launch acts on what it finds there. The frames are then stepped
 * by hand until the switch.
 */
#include "content/content.h"
#include "core/game_save_manager.h"
#include "engine/platform/permission.h"
#include "engine/platform/screen.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/ui_slider.h"
#include "screens/ui_loading.h"
#include "tests/support/headless_test.h"

#include <vector>

namespace {

class UILoadingTest : public HeadlessTest {
 protected:
  // The scenes must be registered before Launch(), which looks up the launch scene by its index 0.
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterGameContent();
  }
  void Launch() { ASSERT_TRUE(world().LoadSceneNow(SceneManager::SceneNameAt(0))); }
};

TEST_F(UILoadingTest, AFirstLaunchSwitchesMusicAndSoundOnOnce) {
  Launch();
  // The permission request is already there when the load returns; the preferences are checked one
  // frame later.
  EXPECT_EQ(Permission::requests(), (std::vector<std::string>{"android.permission.RECORD_AUDIO"}));
  Step();
  EXPECT_EQ(PlayerPrefs::GetInt("FirstLoading", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("IsMusic", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("IsSound", -1), 1);

}

TEST_F(UILoadingTest, ALaterLaunchLeavesTheSwitchesAsThePlayerLeftThem) {
  // True means that the first launch is over: it is the 1 that a first launch writes itself.
  GameSaveManager::SaveIsFirstLoading(true);
  GameSaveManager::SaveIsSound(false);
  Launch();
  Step();
  EXPECT_EQ(PlayerPrefs::GetInt("IsSound", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("IsMusic", -1), -1) << "not written on a later launch";
}

TEST_F(UILoadingTest, TheStoredSceneLoadsBehindTheBarAfterTwoSeconds) {
  // Ids 1 and 2 name the two home scenes; any id tried outside them, here 0 and 7, falls back to
  // InDoorScene.
  struct Case {
    int id;
    const char* scene;
  } cases[] = {{0, "InDoorScene"}, {1, "InDoorScene"}, {2, "OutDoorScene"}, {7, "InDoorScene"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Rebuilds the whole world for every row. The calls stay paired because the framework's own
    // SetUp() and TearDown() enclose the loop.
    TearDown();
    SetUp();
    GameSaveManager::SaveCurrentSceneId(c.id);
    Launch();
    UISlider* bar = world().FindObjectOfType<UISlider>();
    ASSERT_NE(bar, nullptr);
    std::vector<float> values;
    int frames = 0;
    // The limit of 1000 frames turns a launch that never switches into a failure instead of an
    // endless loop.
    while (SceneManager::GetActiveScene().name == SceneManager::SceneNameAt(0) && frames < 1000) {
      Step();
      ++frames;
      // The bar is looked up again after every step since it goes away with the launch scene,
      // which would leave the earlier pointer dangling.
      if (UISlider* b = world().FindObjectOfType<UISlider>()) values.push_back(b->value());
    }
    EXPECT_EQ(SceneManager::GetActiveScene().name, c.scene);
    EXPECT_GE(frames, 120 + 100) << "2 s at 60 frames a second, then the bar fills by 0.01 a frame";
    for (std::size_t i = 1; i < values.size(); ++i) ASSERT_GE(values[i], values[i - 1]) << "the bar only grows";
    ASSERT_FALSE(values.empty());
    EXPECT_GE(values.back(), 1.0f);
  }
}

TEST_F(UILoadingTest, HoldingEscapeInAHomeSceneQuits) {
  Launch();
  // Five seconds is well past the 220 frames, about 3.7 s, that the wait and the bar need.
  Advance(5.0f);
  ASSERT_EQ(SceneManager::GetActiveScene().name, "InDoorScene");
  EXPECT_FALSE(Application::quitRequested());
  KeyDown(KeyCode::Escape);
  Step();
  EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
