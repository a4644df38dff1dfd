/*
 * Checks the gui and click script commands against a behaviour that draws itself in OnGUI. Menu is
 * added to the test's world, Play parses script text and runs it command by command in a new
 * Session, and the test compares the printed listing and the press counter. Menu outlives each
 * session, so the count made through one session can still be checked after another has run.
 */
#include "app/script.h"
#include "app/session.h"
#include "engine/core/game_object.h"
#include "engine/imgui/gui.h"
#include "engine/platform/screen.h"
#include "engine/render/texture2d.h"
#include "tests/support/headless_test.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// A small immediate-mode screen: one of each element, and a labelled button that counts its presses.
class Menu : public Behaviour {
 public:
  int presses = 0;
  float slider = 2.5f;
  void OnGUI() override {
    GUI::DrawTexture(Rect(0, 0, 480, 100), Texture2D::whiteTexture());
    GUIStyle big;
    big.fontSize = 30;
    GUI::Label(Rect(10, 10, 100, 40), "Score:\t7", big);
    slider = GUI::HorizontalSlider(Rect(10.5f, 60, 200, 20), slider, 0, 10);
    // The matrix affects what is drawn after it, so just the two buttons are doubled:
    // 100,200,40,30 is expected as 200,400,80,60, while the slider above keeps its own numbers.
    GUI::SetMatrix(Matrix4x4::Scale(Vector3(2, 2, 1)));
    if (GUI::Button(Rect(100, 200, 40, 30), "Go")) ++presses;
    GUI::Button(Rect(0, 300, 20, 20), "", GUIStyle());
  }
};

class GuiCommandsTest : public HeadlessTest {
 protected:
  // Runs the script lines through a session and returns what it printed.
  std::string Play(const std::string& script) {
    std::vector<ScriptCommand> commands;
    EXPECT_FALSE(ParseScript(script, kDt, commands).has_value());
    std::ostringstream out;
    Session session(world(), kDt, out);
    // Run gives an empty optional on success and an exit status on failure; a failed command is
    // reported with the output so far and the rest still run.
    for (const ScriptCommand& c : commands) EXPECT_FALSE(session.Run(c).has_value()) << out.str();
    return out.str();
  }
};

TEST_F(GuiCommandsTest, GuiPrintsTheLastRepaintOnTheScreenAndClickPressesALabelledButton) {
  Screen::SetSize(480, 800);
  Menu* menu = GameObject::Create("menu")->AddComponent<Menu>();
  EXPECT_EQ(Play("frames 1\ngui\n"),
            "texture white 0,0,480,100\n"
            "label Score:\\t7 10,10,100,40 size=30\n"
            "slider 10.5,60,200,20 value=2.5 range=0..10\n"
            "button Go 200,400,80,60\n"
            "button 0,600,40,40\n");
  Play("click Go\n");
  EXPECT_EQ(menu->presses, 1);
  // An unlabelled button cannot be clicked by its empty label.
  std::vector<ScriptCommand> commands;
  // A parse failure has to stop the test here, because commands[0] is read below.
  ASSERT_FALSE(ParseScript("click Stop\n", kDt, commands).has_value());
  std::ostringstream out;
  Session session(world(), kDt, out);
  EXPECT_EQ(session.Run(commands[0]), std::optional<int>(kExitFailure));
  EXPECT_EQ(menu->presses, 1);
}

}  // namespace
