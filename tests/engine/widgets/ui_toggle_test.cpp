/*
 * Checks on/off toggles and their groups. Turning one on turns off the others with the same group
 * number, while group 0 stands for no group. A tap goes through OnClick, which differs from
 * SetValue in that it works out the new value itself.
 */
#include "engine/widgets/ui_toggle.h"

#include "tests/support/headless_test.h"

#include <string>
#include <vector>

namespace {

class Watcher : public Behaviour {
 public:
  int changes = 0;
  void Changed() { ++changes; }
};

class UIToggleTest : public HeadlessTest {
 protected:
  UIToggle* MakeToggle(const char* name, int group) {
    auto* t = GameObject::Create(name)->AddComponent<UIToggle>();
    t->SetGroup(group);
    return t;
  }
};

TEST_F(UIToggleTest, AGroupKeepsOneOn) {
  UIToggle* a = MakeToggle("A", 1);
  UIToggle* b = MakeToggle("B", 1);
  UIToggle* loner = MakeToggle("Loner", 0);
  UIToggle* other = MakeToggle("Other", 2);
  // Loner and Other are on beforehand, so the later checks can show that changes in group 1 leave
  // them alone.
  loner->SetValue(true);
  other->SetValue(true);

  auto* watcher = GameObject::Create("Watcher")->AddComponent<Watcher>();
  a->onChange().Add(watcher, &Watcher::Changed);
  a->SetValue(true);
  b->SetValue(true);
  EXPECT_EQ(watcher->changes, 2);  // on, then off when B came on
  EXPECT_FALSE(a->value());
  EXPECT_TRUE(b->value());
  EXPECT_TRUE(loner->value());
  EXPECT_TRUE(other->value());

  b->OnClick();  // the one that is on stays on
  EXPECT_TRUE(b->value());
  a->OnClick();
  EXPECT_TRUE(a->value());
  EXPECT_FALSE(b->value());
  loner->OnClick();  // outside a group a tap flips it
  EXPECT_FALSE(loner->value());
}

TEST_F(UIToggleTest, ATapReachesItByName) {
  UIToggle* t = MakeToggle("T", 0);
  // OnClick is called by its registered name, the way a sender that doesn't know the toggle's type
  // can reach it.
  EXPECT_TRUE(t->CallMethod("OnClick"));
  EXPECT_TRUE(t->value());
}

}  // namespace
