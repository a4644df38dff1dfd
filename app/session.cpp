/*
 * Carries out parsed script commands on the running world, one Run call per command. Run chooses
 * by kind: touches, keys and the joystick go to the world's input, other commands set state
 * directly or print to out_, and those that need time run frames as they go. An empty result means
 * that the script may go on; otherwise Failure or Expectation has printed the reason and the
 * result is an exit status. The handlers index args and numbers without checking them, so a
 * command must have been accepted by ParseScript.
 */
#include "app/session.h"

#include "app/checked_read.h"
#include "app/game_bridge.h"
#include "app/object_paths.h"
#include "app/scene_report.h"
#include "app/text_format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/world.h"
#include "engine/imgui/gui.h"
#include "engine/input/input.h"
#include "engine/input/scripted_touch.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/device_clock.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_label.h"

namespace {

// Returns the first match in the order the world lists the buttons, comparing each button's object
// name and then the labels beneath it. An earlier button labelled "Play" therefore wins over a
// later one whose object is named "Play".
UIButton* FindButton(World& world, const std::string& name) {
  for (UIButton* b : world.FindObjectsOfType<UIButton>()) {
    if (!b->isActiveAndEnabled()) continue;
    if (b->gameObject()->name() == name) return b;
    for (UILabel* label : b->gameObject()->GetComponentsInChildren<UILabel>()) {
      if (label->text() == name) return b;
    }
  }
  return nullptr;
}

// The active, enabled button on the object at `path`.
UIButton* ButtonAt(World& world, const std::string& path) {
  // The last argument limits the search to active objects; the button's own enabled state still
  // needs the test below.
  GameObject* go = FindObjectByPath(world, path, true);
  UIButton* b = go ? go->GetComponent<UIButton>() : nullptr;
  return b && b->isActiveAndEnabled() ? b : nullptr;
}

// The active, interactable canvas button named NAME or with a child text NAME; at a path, the one there.
Button* FindCanvasButton(World& world, const std::string& name) {
  // A path is settled here alone: if its object has no usable button, there is no fallback to
  // searching by name.
  if (IsObjectPath(name)) {
    GameObject* go = FindObjectByPath(world, name, true);
    Button* b = go ? go->GetComponent<Button>() : nullptr;
    return b && b->IsInteractable() ? b : nullptr;
  }
  for (Button* b : world.FindObjectsOfType<Button>()) {
    if (!b->IsInteractable()) continue;
    if (b->gameObject()->name() == name) return b;
    for (Text* text : b->gameObject()->GetComponentsInChildren<Text>()) {
      if (text->text() == name) return b;
    }
  }
  return nullptr;
}

// The text an object shows: its canvas text, else its widget label.
const std::string* ShownText(const GameObject& go) {
  // The pointer is to the component's own string, so use it before the component can change or go
  // away. Null means that the object has neither kind of text.
  if (const Text* t = go.GetComponent<Text>()) return &t->text();
  if (const UILabel* l = go.GetComponent<UILabel>()) return &l->text();
  return nullptr;
}

// The camera of the UI camera whose tree holds the widget, else the first UI camera.
Camera* UICameraFor(World& world, GameObject* widget) {
  Camera* first = nullptr;
  for (UICamera* ui : world.FindObjectsOfType<UICamera>()) {
    Camera* cam = ui->GetComponent<Camera>();
    if (!cam) continue;
    // Remembered as the fallback for a widget that is under none of the UI cameras. The result is
    // null when no UI camera has a Camera beside it.
    if (!first) first = cam;
    if (widget->transform()->IsChildOf(ui->transform())) return cam;
  }
  return first;
}

// Used for the message of a failed expect-pref. Whatever is neither an int nor a float is read as
// a string.
std::string PrefValueText(const PrefValue& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&v)) return ShortestFloat(*f);
  return std::get<std::string>(v);
}

Vector2 At(double x, double y) { return Vector2(static_cast<float>(x), static_cast<float>(y)); }

}  // namespace

bool Session::quit() const { return Application::quitRequested() || quitScript_; }

void Session::Frames(long long n) {
  // The quit state is tested before each frame, so a long wait ends early once the application or
  // the script has asked to stop.
  for (long long i = 0; i < n && !quit(); ++i) world_.Step(static_cast<float>(dt_));
}

// Kinds that queue input without stepping, such as touch and joystick, leave it for the next frame
// that a later command runs.
std::optional<int> Session::Run(const ScriptCommand& c) {
  using K = ScriptCommand::Kind;
  switch (c.kind) {
    case K::Wait:
    case K::Frames: Frames(c.frames); return std::nullopt;
    case K::Tap: Tap(c.numbers[0], c.numbers[1]); return std::nullopt;
    case K::Drag: return Drag(c);
    case K::Swipe: return Swipe(c);
    case K::Touch: return Touch(c);
    case K::TapObject: return TapObject(c);
    case K::Hold:
      // The helper calls back for each frame it needs, so the frames run inside this call and the
      // hold is over when it returns.
      ScriptedHold(world_.input(), At(c.numbers[0], c.numbers[1]), c.frames, [this] { Step(); });
      return std::nullopt;
    case K::HoldObject: return HoldObject(c);
    case K::DragThrough: return DragThrough(c);
    case K::Click: return Click(c);
    case K::Key: return Key(c);
    case K::Type: return Type(c);
    case K::Clock: DeviceClock::Advance(c.numbers[0]); return std::nullopt;
    case K::SetPref: return SetPref(c);
    case K::Status: out_ << GameStatusLine() << "\n"; return std::nullopt;
    case K::ExpectScene: return ExpectScene(c);
    case K::ExpectActive: return ExpectActive(c);
    case K::ExpectPref: return ExpectPref(c);
    case K::ExpectText: return ExpectText(c);
    case K::Tagged: return Tagged(c);
    // Only sets the flag and reports no error; the caller has to look at quit() to stop.
    case K::Quit: quitScript_ = true; return std::nullopt;
    case K::Inspect: return Inspect(c);
    case K::Tree: return Tree(c);
    case K::Ads: out_ << AdsLine() << "\n"; return std::nullopt;
    case K::Gui:
      // Without a GUI system in the world the command prints nothing and still succeeds.
      if (const GUISystem* gui = world_.FindSystem<GUISystem>()) {
        for (const std::string& line : GuiLines(gui->repaintDraws())) out_ << line << "\n";
      }
      return std::nullopt;
    case K::Joystick: world_.input().SetJoystickDirection(At(c.numbers[0], c.numbers[1])); return std::nullopt;
  }
  // Each kind returns from its own case; this covers a value outside the enumeration.
  return std::nullopt;
}

void Session::Tap(double x, double y) { ScriptedTap(world_.input(), At(x, y), [this] { Step(); }); }

Session::Result Session::Drag(const ScriptCommand& c) {
  ScriptedDrag(world_.input(), At(c.numbers[0], c.numbers[1]), At(c.numbers[2], c.numbers[3]), c.frames,
               [this] { Step(); });
  return std::nullopt;
}

Session::Result Session::Swipe(const ScriptCommand& c) {
  const double w = Screen::width();
  const double h = Screen::height();
  // On a 1080 by 1920 screen the length is 360, so "up" goes from (540, 960) to (540, 1320). Using
  // the shorter side keeps the end point on the screen in all four directions.
  const double length = std::min(w, h) / 3.0;
  double dx = 0;
  double dy = 0;
  const std::string& dir = c.args[0];
  if (dir == "up") dy = length;
  if (dir == "down") dy = -length;
  if (dir == "right") dx = length;
  if (dir == "left") dx = -length;
  ScriptedDrag(world_.input(), At(w / 2, h / 2), At(w / 2 + dx, h / 2 + dy), c.frames, [this] { Step(); });
  return std::nullopt;
}

Session::Result Session::Touch(const ScriptCommand& c) {
  // Queues the touch and runs no frame, which is how touch lines in a row land in the same frame.
  QueueScriptedTouch(world_.input(), static_cast<int>(c.numbers[0]), *TouchPhaseFromName(c.args[1]),
                     At(c.numbers[1], c.numbers[2]));
  return std::nullopt;
}

// The point is worked out when the command runs, so it follows the object and camera as they stand
// at that moment.
Session::Result Session::TapObject(const ScriptCommand& c) {
  Vector2 at;
  if (Result r = ObjectScreenPoint(c, c.text, at)) return r;
  Tap(at.x, at.y);
  return std::nullopt;
}

Session::Result Session::HoldObject(const ScriptCommand& c) {
  Vector2 at;
  if (Result r = ObjectScreenPoint(c, c.text, at)) return r;
  ScriptedHold(world_.input(), at, c.frames, [this] { Step(); });
  return std::nullopt;
}

// Every point is found before the finger goes down, so a missing object runs no frame.
Session::Result Session::DragThrough(const ScriptCommand& c) {
  // args[0] is the duration, so object i fills point i - 1. ReadDragThrough has made sure that
  // there are at least two objects.
  std::vector<Vector2> points(c.args.size() - 1);
  for (std::size_t i = 1; i < c.args.size(); ++i) {
    if (Result r = ObjectScreenPoint(c, c.args[i], points[i - 1])) return r;
  }
  ScriptedDragThrough(world_.input(), points, c.frames, [this] { Step(); });
  return std::nullopt;
}

// Writes `point` only on success. A path without an active object is a failed expectation, while
// an unknown plain name is an error, so the two end the script with different statuses.
Session::Result Session::ObjectScreenPoint(const ScriptCommand& c, const std::string& name, Vector2& point) {
  const bool path = IsObjectPath(name);
  GameObject* go = path ? FindObjectByPath(world_, name, true) : GameObject::Find(name);
  if (!go && path) return Expectation(c, "no active object at " + Quoted(name));
  if (!go) return Failure(c, "no active object named " + Quoted(name));
  Camera* cam = Camera::main();
  if (!cam) return Failure(c, "no main camera");
  const Collider* collider = go->GetComponent<Collider>();
  const BoxCollider2D* box = go->GetComponent<BoxCollider2D>();
  // A collider's centre is preferred because an object's position may lie away from its body, and
  // a tap there could miss it.
  const Vector3 at = collider ? collider->bounds().center : box ? box->worldCenter() : go->transform()->position();
  const Vector3 screen = cam->WorldToScreenPoint(at);
  // Depth is tested before x and y, because a point behind the camera can still project to
  // coordinates inside the screen.
  if (screen.z <= 0.0f) return Failure(c, Quoted(name) + " is behind the main camera");
  // No finger reaches past the screen's edge, though a ray through such a point may still meet the object.
  if (screen.x < 0.0f || screen.y < 0.0f || screen.x >= static_cast<float>(Screen::width()) ||
      screen.y >= static_cast<float>(Screen::height()))
    return Failure(c, Quoted(name) + " is off the screen");
  point = Vector2(screen.x, screen.y);
  return std::nullopt;
}

// Looks for a widget button, then a canvas button, then an immediate-mode button, and uses the
// first kind that has a match. Immediate-mode buttons have no object, so a path skips them.
Session::Result Session::Click(const ScriptCommand& c) {
  const bool path = IsObjectPath(c.text);
  UIButton* button = path ? ButtonAt(world_, c.text) : FindButton(world_, c.text);
  if (!button) {
    if (Button* canvasButton = FindCanvasButton(world_, c.text)) {
      const RectTransform* rt = canvasButton->GetComponent<RectTransform>();
      if (!rt) return Failure(c, "the canvas button " + Quoted(c.text) + " has no rectangle");
      const Vector2 centre = rt->screenRect().center();
      Tap(centre.x, centre.y);
      return std::nullopt;
    }
  }
  if (!button && !path) {
    const GUISystem* gui = world_.FindSystem<GUISystem>();
    if (const GUIDraw* b = gui && !c.text.empty() ? gui->FindButton(c.text) : nullptr) {
      const Vector2 centre = b->screen.center();
      // GUI pixels count from the top and touches from the bottom, so y is flipped: 200 on a
      // screen 1920 high becomes 1720.
      Tap(centre.x, static_cast<float>(Screen::height()) - centre.y);
      return std::nullopt;
    }
  }
  if (!button && path) return Expectation(c, "no active button at " + Quoted(c.text));
  if (!button) return Failure(c, "no active button named or labelled " + Quoted(c.text));
  // Press and release at the button's centre, as a finger would, so whatever covers it gets the tap.
  const Collider* collider = button->GetComponent<Collider>();
  Camera* cam = UICameraFor(world_, button->gameObject());
  // Without a collider or a camera there is no screen point to tap. The button is then clicked
  // directly and one frame runs, and whatever covers it plays no part.
  if (collider && cam) {
    const Vector3 screen = cam->WorldToScreenPoint(collider->bounds().center);
    Tap(screen.x, screen.y);
  } else {
    button->Click();
    Step();
  }
  return std::nullopt;
}

// The field takes the text and submits it as Return would; one frame then runs.
Session::Result Session::Type(const ScriptCommand& c) {
  GameObject* go = FindObjectByPath(world_, c.args[0], true);
  UIInput* field = go ? go->GetComponent<UIInput>() : nullptr;
  if (!field || !field->isActiveAndEnabled()) return Expectation(c, "no active input field at " + Quoted(c.args[0]));
  // The value must be set before Submit, so that what is submitted is the new text.
  field->SetValue(c.text);
  field->Submit();
  Step();
  return std::nullopt;
}

Session::Result Session::Key(const ScriptCommand& c) {
  const KeyCode key = KeyCodeFromName(c.args[0]);
  const std::string& how = c.args[1];
  // A press passes through all four tests in order: down, a frame, up, a frame. The frame between
  // them keeps both changes from falling into the same one. A lone down or up is queued and runs
  // no frame.
  if (how == "down" || how == "press") world_.input().QueueKeyDown(key);
  if (how == "press") Step();
  if (how == "up" || how == "press") world_.input().QueueKeyUp(key);
  if (how == "press") Step();
  return std::nullopt;
}

Session::Result Session::SetPref(const ScriptCommand& c) {
  const std::string& key = c.args[0];
  const std::string& type = c.args[1];
  // The numbers were range-checked by ReadSetPref, so the casts fit. It also refused unknown
  // types, which leaves string as the last case.
  if (type == "int") PlayerPrefs::SetInt(key, static_cast<std::int32_t>(c.numbers[0]));
  else if (type == "float") PlayerPrefs::SetFloat(key, static_cast<float>(c.numbers[0]));
  else PlayerPrefs::SetString(key, c.text);
  return std::nullopt;
}

Session::Result Session::ExpectScene(const ScriptCommand& c) {
  const std::string active = SceneManager::GetActiveScene().name;
  if (active != c.text) return Expectation(c, "scene is " + Quoted(active) + ", not " + Quoted(c.text));
  return std::nullopt;
}

Session::Result Session::ExpectActive(const ScriptCommand& c) {
  const bool want = c.args.back() == "true";
  GameObject* found = nullptr;
  if (IsObjectPath(c.text)) {
    // An active object is looked for first when one is wanted, so that an inactive one earlier in
    // the scene does not hide it. The second search takes inactive objects too and supplies the
    // state for the message.
    if (want) found = FindObjectByPath(world_, c.text, true);
    if (!found) found = FindObjectByPath(world_, c.text, false);
  } else {
    for (const auto& go : world_.objects()) {
      if (go->name() == c.text && !go->markedForDestroy()) {
        // Several objects may share a name, and one in the wanted state is enough. With an
        // inactive and then an active "Door", expecting true passes at the second. If none fits,
        // `found` is left at the last one, whose state the message gives.
        found = go.get();
        if (go->activeInHierarchy() == want) break;
      }
    }
  }
  if (!found) return Expectation(c, "no object named " + Quoted(c.text));
  if (found->activeInHierarchy() != want)
    return Expectation(c, Quoted(c.text) + " is " + (found->activeInHierarchy() ? "active" : "inactive"));
  return std::nullopt;
}

Session::Result Session::ExpectPref(const ScriptCommand& c) {
  const std::string& key = c.args[0];
  std::optional<PrefValue> stored;
  for (const auto& e : PlayerPrefs::Store().Entries()) {
    if (e.key == key) stored = e.value;
  }
  if (!stored) return Expectation(c, "no preference " + Quoted(key));
  bool same;
  if (const auto* i = std::get_if<std::int32_t>(&*stored)) {
    // An int is compared as text, so "7" matches a stored 7 but "07" does not.
    same = c.text == std::to_string(*i);
  } else if (const auto* f = std::get_if<float>(&*stored)) {
    // A float is compared by value, so "1.50" matches a stored 1.5. Text that is not a float never
    // matches.
    const std::optional<float> want = ReadFloat(c.text);
    same = want && *want == *f;
  } else {
    same = std::get<std::string>(*stored) == c.text;
  }
  if (!same) return Expectation(c, Quoted(key) + " holds " + Quoted(PrefValueText(*stored)) + ", not " + Quoted(c.text));
  return std::nullopt;
}

Session::Result Session::ExpectText(const ScriptCommand& c) {
  const std::string& name = c.args[0];
  GameObject* go = IsObjectPath(name) ? FindObjectByPath(world_, name, true) : GameObject::Find(name);
  if (!go) return Expectation(c, "no active object " + Quoted(name));
  const std::string* shown = ShownText(*go);
  if (!shown) return Expectation(c, Quoted(name) + " shows no text");
  // The comparison uses the raw text; the escaped form is for the message alone.
  if (*shown != c.text)
    return Expectation(c, Quoted(name) + " shows " + Quoted(EscapeText(*shown)) + ", not " + Quoted(c.text));
  return std::nullopt;
}

Session::Result Session::Tagged(const ScriptCommand& c) {
  // Collected first because the count is printed before the names. Objects marked for destruction
  // are left out of both, so the indexes run from 0 to count - 1.
  std::vector<const GameObject*> tagged;
  for (const GameObject* go : GameObject::FindGameObjectsWithTag(c.text)) {
    if (!go->markedForDestroy()) tagged.push_back(go);
  }
  out_ << "tagged " << c.text << " count=" << tagged.size() << "\n";
  for (std::size_t i = 0; i < tagged.size(); ++i) out_ << "tagged " << c.text << " " << i << " " << tagged[i]->name() << "\n";
  return std::nullopt;
}

Session::Result Session::Inspect(const ScriptCommand& c) {
  // Inactive objects are found too, so that their state can be printed.
  GameObject* go = FindObjectByPath(world_, c.text, false);
  if (!go) return Expectation(c, "no object at " + Quoted(c.text));
  out_ << InspectLine(*go, c.text) << "\n";
  return std::nullopt;
}

Session::Result Session::Tree(const ScriptCommand& c) {
  GameObject* root = c.text.empty() ? nullptr : FindObjectByPath(world_, c.text, false);
  // A null root stands for the whole scene, so a path that finds nothing must stop here or the
  // full tree would be printed instead.
  if (!c.text.empty() && !root) return Expectation(c, "no object at " + Quoted(c.text));
  for (const std::string& line : TreeLines(world_, root)) out_ << line << "\n";
  return std::nullopt;
}

// For commands that could not be carried out. Callers return the result as it is, which ends their
// work on the command.
Session::Result Session::Failure(const ScriptCommand& c, const std::string& what) {
  out_ << "error line " << c.line << ": " << what << "\n";
  return kExitFailure;
}

// For a state of the scene that differs from what the script requires, including a path that leads
// to no object. It has its own status so that a caller can tell it from an error.
Session::Result Session::Expectation(const ScriptCommand& c, const std::string& what) {
  out_ << "expectation failed at line " << c.line << ": " << what << "\n";
  return kExitExpectation;
}
