/*
 * Checks that a time scale of zero stops scaled time but neither Update nor real-time waits. One
 * component sums both kinds of frame time and runs one wait of each kind side by side.
 */
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "tests/support/headless_test.h"

namespace {

// Counts its frames and the game and real time it saw, and runs one scaled and one real-time wait.
class Ticker : public Behaviour {
 public:
  int updates = 0;
  float scaled = 0.0f, unscaled = 0.0f;
  bool scaledDone = false, realDone = false;
  void Update() override {
    ++updates;
    scaled += Time::deltaTime();
    unscaled += Time::unscaledDeltaTime();
  }
  Routine Scaled() {
    co_await WaitForSeconds{0.5f};
    scaledDone = true;
  }
  Routine Real() {
    co_await WaitForSecondsRealtime{0.5f};
    realDone = true;
  }
};

class TimeScaleTest : public HeadlessTest {};

TEST_F(TimeScaleTest, AtTimeScaleZeroUpdateRunsAndOnlyScaledWaitsStop) {
  auto* t = GameObject::Create("Ticker")->AddComponent<Ticker>();
  Time::SetTimeScale(0.0f);
  t->StartCoroutine(t->Scaled());
  t->StartCoroutine(t->Real());
  // 60 default frames make about one real second, twice what the real-time wait needs.
  Step(60);
  EXPECT_EQ(t->updates, 60);
  EXPECT_EQ(t->scaled, 0.0f);
  EXPECT_NEAR(t->unscaled, 1.0f, 1e-4f);
  EXPECT_TRUE(t->realDone);
  EXPECT_FALSE(t->scaledDone);

  Time::SetTimeScale(1.0f);
  // The scaled wait gained nothing while stopped, so it needs its full 0.5 s from here.
  Advance(0.6f);
  EXPECT_TRUE(t->scaledDone);
}

}  // namespace
