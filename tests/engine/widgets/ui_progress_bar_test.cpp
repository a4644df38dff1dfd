/*
 * Runs the same value checks on the progress bar and the slider through a typed test. A bar starts
 * at 1, keeps its value within 0 to 1, and calls onChange when the clamped value differs from the
 * current one.
 */
#include "engine/widgets/ui_progress_bar.h"

#include "engine/widgets/ui_slider.h"
#include "tests/support/headless_test.h"

#include <cmath>

namespace {

class Watcher : public Behaviour {
 public:
  int changes = 0;
  void Changed() { ++changes; }
};

template <class Bar>
class UIProgressBarTest : public HeadlessTest {};

using Bars = ::testing::Types<UIProgressBar, UISlider>;
TYPED_TEST_SUITE(UIProgressBarTest, Bars);

TYPED_TEST(UIProgressBarTest, ValueClampsAndOnChangeFiresOnRealChanges) {
  auto* bar = GameObject::Create("Bar")->AddComponent<TypeParam>();
  auto* watcher = GameObject::Create("Watcher")->AddComponent<Watcher>();
  bar->onChange().Add(watcher, &Watcher::Changed);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);

  struct Step {
    float in;
    float out;
    int changes;  // after this step
  };
  const Step steps[] = {{1.5f, 1.0f, 0}, {0.4f, 0.4f, 1}, {0.4f, 0.4f, 1}, {-2.0f, 0.0f, 2}, {-0.1f, 0.0f, 2},
                        {1.0f, 1.0f, 3}};
  // 1.5 clamps to the starting 1, so nothing fires; -2 moves 0.4 to 0 and fires, then -0.1 clamps
  // to the same 0 and doesn't.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.in);
    bar->SetValue(s.in);
    EXPECT_FLOAT_EQ(bar->value(), s.out);
    EXPECT_EQ(watcher->changes, s.changes);
  }
  // NaN fails every ordered comparison, so clamping can't be relied on to catch it. The bar must
  // keep 1, log one error and not fire.
  bar->SetValue(std::nanf(""));
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  EXPECT_EQ(watcher->changes, 3);
  EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
}

}  // namespace
