/*
 * Checks what a button does with its click bindings, which name a target and a method either by
 * member pointer or by registered name. Handlers write to the shared g_calls list, so its contents
 * give both which bindings ran and in what order. SetUp empties that list, since it outlives a
 * single test.
 */
#include "engine/widgets/ui_button.h"

#include "tests/support/headless_test.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

class Menu : public Behaviour {
 public:
  void Open() { g_calls.push_back("Open"); }
  void OnButton(GameObject* sender) { g_calls.push_back("OnButton " + sender->name()); }
  void Refresh() { g_calls.push_back("Refresh"); }
  // Just Refresh is registered, so it can be bound by name, while Open and OnButton are bound by
  // pointer.
  static void RegisterMethods(MethodTable& t) { t.Add("Refresh", &Menu::Refresh); }
};

class UIButtonTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_calls.clear();
    menu_ = GameObject::Create("Menu")->AddComponent<Menu>();
  }
  UIButton* MakeButton(const char* name) { return GameObject::Create(name)->AddComponent<UIButton>(); }
  Menu* menu_ = nullptr;
};

TEST_F(UIButtonTest, ClickRunsTheBindingsInOrder) {
  UIButton* food = MakeButton("FoodButton");
  food->AddOnClick(menu_, &Menu::Open);
  food->AddOnClick(menu_, &Menu::OnButton);
  food->AddOnClick(menu_, "Refresh");
  food->Click();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Open", "OnButton FoodButton", "Refresh"}));
}

TEST_F(UIButtonTest, ButtonsSharingAHandlerPassTheirOwnObject) {
  UIButton* food = MakeButton("Food");
  UIButton* toy = MakeButton("Toy");
  food->AddOnClick(menu_, &Menu::OnButton);
  toy->AddOnClick(menu_, &Menu::OnButton);
  toy->Click();
  food->Click();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"OnButton Toy", "OnButton Food"}));
}

TEST_F(UIButtonTest, ABindingWhoseTargetIsGoneIsSkipped) {
  Menu* other = GameObject::Create("Other")->AddComponent<Menu>();
  UIButton* button = MakeButton("Button");
  button->AddOnClick(other, &Menu::Open);
  // Both kinds of binding are tried on the doomed target, since each must notice by itself that
  // the target is gone.
  button->AddOnClick(other, "Refresh");
  button->AddOnClick(menu_, &Menu::OnButton);
  Object::DestroyImmediate(other->gameObject());
  button->Click();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"OnButton Button"}));
  EXPECT_EQ(button->onClick().size(), 3u);  // kept: skipping is decided at each click
  EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
}

TEST_F(UIButtonTest, AMissingNamedMethodIsAnErrorAndTheRestRun) {
  UIButton* button = MakeButton("Button");
  button->AddOnClick(menu_, "Nope");
  button->AddOnClick(menu_, &Menu::Open);
  button->Click();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Open"}));
  EXPECT_TRUE(Logged(LogLevel::Error, "UIButton 'Button': 'Menu' has no method 'Nope'"));
}

TEST_F(UIButtonTest, BindingsWithoutATargetOrMethodAreRefused) {
  UIButton* button = MakeButton("Button");
  button->AddOnClick(nullptr, "Open");
  button->AddOnClick(menu_, "");
  // A bare nullptr carries no class to deduce, so the casts select the member pointer form of
  // AddOnClick.
  button->AddOnClick(static_cast<Menu*>(nullptr), &Menu::Open);
  button->AddOnClick(menu_, static_cast<void (Menu::*)()>(nullptr));
  EXPECT_TRUE(button->onClick().empty());
  EXPECT_EQ(Debug::Count(LogLevel::Error), 4u);
}

class SelfDestroyer : public Behaviour {
 public:
  void Go() { Object::DestroyImmediate(gameObject()); }
};

TEST_F(UIButtonTest, AHandlerThatRemovesTheButtonStopsTheClick) {
  UIButton* button = MakeButton("Button");
  // The handler sits on the button's own object, so the first binding destroys the button while
  // its click is still running. The second binding's target is still alive, so an empty g_calls
  // shows that the click itself stopped rather than skipped a dead target.
  button->AddOnClick(button->gameObject()->AddComponent<SelfDestroyer>(), &SelfDestroyer::Go);
  button->AddOnClick(menu_, &Menu::Open);
  button->Click();
  EXPECT_TRUE(g_calls.empty());
}

}  // namespace
