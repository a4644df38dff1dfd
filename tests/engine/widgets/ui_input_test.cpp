/*
 * Checks a text field whose value is the text of the label on the same object. Submitting, by a
 * direct call or by the Return key, runs the bound methods in order. The Form records them, with
 * Take reading the value back during the submit, so the tests see what a handler would see.
 */
#include "engine/widgets/ui_input.h"

#include "engine/widgets/ui_label.h"
#include "tests/support/headless_test.h"

#include <string>
#include <vector>

namespace {

class Form : public Behaviour {
 public:
  std::vector<std::string> seen;
  UIInput* field = nullptr;
  void Take() { seen.push_back(field->value()); }
  void Again() { seen.push_back("again"); }
  static void RegisterMethods(MethodTable& t) { t.Add("Again", &Form::Again); }
};

class UIInputTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    GameObject* go = GameObject::Create("input_text");
    label = go->AddComponent<UILabel>();
    field = go->AddComponent<UIInput>();
    form = GameObject::Create("Form")->AddComponent<Form>();
    form->field = field;
    field->AddOnSubmit(form, &Form::Take);
    // One binding goes by pointer and one by name, so a single submit adds two entries to seen.
    field->AddOnSubmit(form, "Again");
    Step();
  }
  UILabel* label = nullptr;
  UIInput* field = nullptr;
  Form* form = nullptr;
};

TEST_F(UIInputTest, TheValueIsTheLabelsTextAsItStands) {
  label->SetText("Pet");
  EXPECT_EQ(field->value(), "Pet");
  // The outer and inner spaces must survive: neither the setter nor the submit trims the text.
  field->SetValue("  Mi lo ");
  EXPECT_EQ(label->text(), "  Mi lo ");
  field->Submit();
  EXPECT_EQ(form->seen, (std::vector<std::string>{"  Mi lo ", "again"}));
}

TEST_F(UIInputTest, ReturnSubmitsOnceOnlyAnEnabledFieldOnAnActiveObject) {
  field->SetValue("Tom");
  const struct {
    const char* label;
    bool enabled;
    bool active;
    KeyCode key;
    std::size_t submits;
  } cases[] = {
      {"return", true, true, KeyCode::Return, 1},
      {"other key", true, true, KeyCode::Space, 0},
      {"field disabled", false, true, KeyCode::Return, 0},
      {"object inactive", true, false, KeyCode::Return, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    form->seen.clear();
    // Both flags are set afresh for each row, so a row doesn't inherit the state the previous one
    // left.
    field->SetEnabled(c.enabled);
    field->gameObject()->SetActive(c.active);
    KeyDown(c.key);
    Step();
    KeyUp(c.key);
    Step(3);  // held and released: no more submits
    // Two bindings make two entries per submit: Return on a live field gives 2, the other rows 0.
    EXPECT_EQ(form->seen.size(), 2 * c.submits);
  }
}

TEST_F(UIInputTest, WithoutALabelTheValueIsEmptyAndSettingItDoesNothing) {
  auto* bare = GameObject::Create("Bare")->AddComponent<UIInput>();
  bare->SetValue("x");
  EXPECT_EQ(bare->value(), "");
}

}  // namespace
