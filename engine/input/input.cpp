/*
 * Collects queued touches, keys, scroll and mouse reports, and turns them into one consistent
 * state per frame. The Queue calls only store; BeginFrame consumes the queues, works out what went
 * down or up since the previous frame, and lets the first touch stand in for the mouse. The Input
 * functions read that state from the current world, and add named buttons and axes built from key
 * sets. Nothing queued is visible until the next BeginFrame.
 */
#include "engine/input/input.h"

#include "engine/core/world.h"

#include <algorithm>
#include <cctype>

namespace {

struct KeyName {
  KeyCode key;
  std::string_view name;
};

constexpr KeyName kNamedKeys[] = {
    {KeyCode::Escape, "Escape"},         {KeyCode::Space, "Space"},         {KeyCode::Return, "Return"},
    {KeyCode::Backspace, "Backspace"},   {KeyCode::Tab, "Tab"},             {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::RightArrow, "RightArrow"}, {KeyCode::UpArrow, "UpArrow"},     {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::LeftShift, "LeftShift"},   {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftControl, "LeftControl"}, {KeyCode::RightControl, "RightControl"},
    {KeyCode::Mouse0, "Mouse0"},         {KeyCode::Mouse1, "Mouse1"},       {KeyCode::Mouse2, "Mouse2"},
};

constexpr std::string_view kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                         "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr std::string_view kDigits[] = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                        "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // The size test comes first because std::equal reads as many characters from b as a has. The
  // casts matter because tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The named buttons and the keys behind them.
struct ButtonMap {
  std::string_view name;
  KeyCode keys[3];
};
// Unused slots hold KeyCode::None, which the lookup skips. A key may serve several buttons: Space
// is both Submit and Jump.
constexpr ButtonMap kButtons[] = {
    {"Submit", {KeyCode::Return, KeyCode::Space, KeyCode::None}},
    {"Cancel", {KeyCode::Escape, KeyCode::None, KeyCode::None}},
    {"Jump", {KeyCode::Space, KeyCode::None, KeyCode::None}},
    {"Fire1", {KeyCode::LeftControl, KeyCode::Mouse0, KeyCode::None}},
};

// Digital axes: a negative and a positive key set. No smoothing, so a scripted key reads the same every time.
struct AxisMap {
  std::string_view name;
  KeyCode negative[2];
  KeyCode positive[2];
};
constexpr AxisMap kAxes[] = {
    {"Horizontal", {KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D}},
    {"Vertical", {KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W}},
};
// Mouse axes read the pointer's movement in pixels times this sensitivity.
constexpr float kMouseAxisSensitivity = 0.1f;

const InputState& S() { return World::Current().input(); }

// The member pointer selects the down, held or up query, so one helper serves all three button
// functions. Keys other than Mouse0 give false.
bool MouseKey(KeyCode k, bool (InputState::*mouse)(int) const) {
  return k == KeyCode::Mouse0 && (S().*mouse)(0);
}

}  // namespace

// Matching ignores case, and a digit is accepted as "Alpha7" or plain "7". "Enter" is an alias for
// Return, so KeyCodeName gives back "Return" for it. Unknown names give KeyCode::None.
KeyCode KeyCodeFromName(std::string_view name) {
  for (const auto& k : kNamedKeys) {
    if (EqualsNoCase(k.name, name)) return k.key;
  }
  for (std::size_t i = 0; i < 26; ++i) {
    // Relies on A to Z being consecutive in the enum: "c" is at index 2 and becomes A + 2. The
    // digits rely on the same from Alpha0.
    if (EqualsNoCase(kLetters[i], name)) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + static_cast<int>(i));
  }
  for (std::size_t i = 0; i < 10; ++i) {
    if (EqualsNoCase(kDigits[i], name) || (name.size() == 1 && name[0] == char('0' + i)))
      return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + static_cast<int>(i));
  }
  if (EqualsNoCase(name, "Enter")) return KeyCode::Return;
  return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode key) {
  for (const auto& k : kNamedKeys) {
    if (k.key == key) return k.name;
  }
  const int v = static_cast<int>(key);
  if (v >= static_cast<int>(KeyCode::A) && v <= static_cast<int>(KeyCode::Z))
    return kLetters[v - static_cast<int>(KeyCode::A)];
  if (v >= static_cast<int>(KeyCode::Alpha0) && v <= static_cast<int>(KeyCode::Alpha9))
    return kDigits[v - static_cast<int>(KeyCode::Alpha0)];
  return "None";
}

// Ignores case and accepts both spellings of canceled; an unknown name gives nullopt rather than a
// default phase.
std::optional<TouchPhase> TouchPhaseFromName(std::string_view name) {
  if (EqualsNoCase(name, "began")) return TouchPhase::Began;
  if (EqualsNoCase(name, "moved")) return TouchPhase::Moved;
  if (EqualsNoCase(name, "stationary")) return TouchPhase::Stationary;
  if (EqualsNoCase(name, "ended")) return TouchPhase::Ended;
  if (EqualsNoCase(name, "canceled") || EqualsNoCase(name, "cancelled")) return TouchPhase::Canceled;
  return std::nullopt;
}

// Order matters: the first touch queued for a frame is the one that drives the mouse.
void InputState::QueueTouch(const Touch& touch) { queuedTouches_.push_back(touch); }
void InputState::QueueKeyDown(KeyCode key) { queuedKeys_.emplace_back(key, true); }
void InputState::QueueKeyUp(KeyCode key) { queuedKeys_.emplace_back(key, false); }
// Scroll adds up until the next frame, whereas for the mouse below only the last report counts.
void InputState::QueueScroll(float delta) { queuedScroll_ += delta; }
void InputState::QueueMouse(Vector2 position, bool button0Held) { queuedMouse_ = std::make_pair(position, button0Held); }

void InputState::BeginFrame(float dt) {
  // Touches: deltas come from each finger's position in its previous frame.
  touches_.clear();
  // Swapping hands the emptied vector back to the queue with its capacity intact.
  touches_.swap(queuedTouches_);
  std::vector<std::pair<int, Vector2>>& positions = nextPositions_;  // keeps its room: no allocation a frame
  positions.clear();
  for (Touch& t : touches_) {
    auto it = std::find_if(lastPositions_.begin(), lastPositions_.end(),
                           [&](const auto& p) { return p.first == t.fingerId; });
    // A finger not seen in the previous frame has nothing to measure from, so its delta is zero.
    // One that went from (10, 10) to (14, 7) gets (4, -3).
    const bool fresh = t.phase == TouchPhase::Began || it == lastPositions_.end();
    t.deltaPosition = fresh ? Vector2() : t.position - it->second;
    t.deltaTime = dt;
    // Lifted fingers are left out, so a reused finger id starts fresh.
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) positions.emplace_back(t.fingerId, t.position);
  }
  lastPositions_.swap(positions);

  // Keys.
  down_.fill(false);
  up_.fill(false);
  // Replayed in arrival order. A repeated down on a held key sets no new edge, while a down and an
  // up in the same frame set both edges and leave the key released. The key's value is used
  // directly as an index, so it must lie within these arrays.
  for (const auto& [key, isDown] : queuedKeys_) {
    const auto i = static_cast<std::size_t>(key);
    if (isDown) {
      if (!held_[i]) down_[i] = true;
      held_[i] = true;
    } else {
      if (held_[i]) up_[i] = true;
      held_[i] = false;
    }
  }
  queuedKeys_.clear();
  scroll_ = queuedScroll_;
  queuedScroll_ = 0.0f;

  // The mouse follows touch 0 (the first listed touch); a desktop mouse drives it only in frames without touches,
  // so one gesture never counts twice.
  const Vector2 before = mousePosition_;
  // Saved before the branches below overwrite it, since both edges and the delta compare against
  // the previous frame.
  const bool wasHeld = mouseHeld_;
  if (!touches_.empty()) {
    const Touch& t = touches_.front();
    mousePosition_ = t.position;
    const bool ending = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    mouseDown_ = t.phase == TouchPhase::Began;
    // An ending touch counts as a release only if the mouse was held, so a stray Ended report
    // raises no up.
    mouseUp_ = ending && (wasHeld || mouseDown_);
    mouseHeld_ = !ending;
    if (mouseDown_ && ending) mouseHeld_ = false;
  } else if (queuedMouse_) {
    mousePosition_ = queuedMouse_->first;
    mouseHeld_ = queuedMouse_->second;
    // Mouse reports carry only the held state, so the edges come from comparing it with the last
    // frame.
    mouseDown_ = mouseHeld_ && !wasHeld;
    mouseUp_ = !mouseHeld_ && wasHeld;
  } else {
    // No report at all counts as released, so a held desktop mouse must be queued again each
    // frame.
    mouseDown_ = false;
    mouseUp_ = wasHeld;  // the finger lifted without an Ended report
    mouseHeld_ = false;
  }
  queuedMouse_.reset();
  const bool keyMouseDown = mouseDown_, keyMouseUp = mouseUp_;
  // Must follow the key loop: the pointer's state replaces whatever queued key events set for
  // Mouse0. It also makes a press count in anyKey and anyKeyDown.
  down_[static_cast<std::size_t>(KeyCode::Mouse0)] = keyMouseDown;
  up_[static_cast<std::size_t>(KeyCode::Mouse0)] = keyMouseUp;
  held_[static_cast<std::size_t>(KeyCode::Mouse0)] = mouseHeld_;
  // Zero on the press frame, so a touch landing far from the last one causes no jump. Moving an
  // unpressed mouse gives zero as well; the release frame still reports its movement.
  mouseDelta_ = (mouseDown_ || !wasHeld) ? Vector2() : mousePosition_ - before;
}

const Touch& InputState::GetTouch(int index) const {
  // An index out of range gives this shared default touch instead of failing.
  static const Touch none{};
  if (index < 0 || index >= touchCount()) return none;
  return touches_[static_cast<std::size_t>(index)];
}

bool InputState::anyKey() const { return std::any_of(held_.begin(), held_.end(), [](bool b) { return b; }); }
bool InputState::anyKeyDown() const { return std::any_of(down_.begin(), down_.end(), [](bool b) { return b; }); }

// ---- Facade ----

InputState& Input::State() { return World::Current().input(); }
int Input::touchCount() { return S().touchCount(); }
Touch Input::GetTouch(int index) { return S().GetTouch(index); }
Vector3 Input::mousePosition() { return S().mousePosition(); }
bool Input::GetMouseButtonDown(int button) { return S().GetMouseButtonDown(button); }
bool Input::GetMouseButton(int button) { return S().GetMouseButton(button); }
bool Input::GetMouseButtonUp(int button) { return S().GetMouseButtonUp(button); }
bool Input::GetKeyDown(KeyCode key) { return S().GetKeyDown(key); }
bool Input::GetKey(KeyCode key) { return S().GetKey(key); }
bool Input::GetKeyUp(KeyCode key) { return S().GetKeyUp(key); }
// An unknown name is looked up as KeyCode::None.
bool Input::GetKeyDown(std::string_view keyName) { return S().GetKeyDown(KeyCodeFromName(keyName)); }
bool Input::GetKey(std::string_view keyName) { return S().GetKey(KeyCodeFromName(keyName)); }
bool Input::GetKeyUp(std::string_view keyName) { return S().GetKeyUp(KeyCodeFromName(keyName)); }
bool Input::anyKey() { return S().anyKey(); }
bool Input::anyKeyDown() { return S().anyKeyDown(); }

namespace {
template <class F>
bool AnyButtonKey(std::string_view button, F test) {
  for (const auto& b : kButtons) {
    if (b.name != button) continue;
    for (KeyCode k : b.keys) {
      if (k != KeyCode::None && test(k)) return true;
    }
  }
  return false;
}
}  // namespace

bool Input::GetButtonDown(std::string_view button) {
  return AnyButtonKey(button, [](KeyCode k) { return S().GetKeyDown(k) || MouseKey(k, &InputState::GetMouseButtonDown); });
}
bool Input::GetButton(std::string_view button) {
  return AnyButtonKey(button, [](KeyCode k) { return S().GetKey(k) || MouseKey(k, &InputState::GetMouseButton); });
}
bool Input::GetButtonUp(std::string_view button) {
  return AnyButtonKey(button, [](KeyCode k) { return S().GetKeyUp(k) || MouseKey(k, &InputState::GetMouseButtonUp); });
}

float Input::GetAxisRaw(std::string_view axis) {
  // Pointer movement is scaled but not clamped: 30 pixels give 3.
  if (axis == "Mouse X") return S().mouseDelta().x * kMouseAxisSensitivity;
  if (axis == "Mouse Y") return S().mouseDelta().y * kMouseAxisSensitivity;
  if (axis == "Mouse ScrollWheel") return S().scrollDelta();
  for (const auto& a : kAxes) {
    if (a.name != axis) continue;
    float v = 0.0f;
    for (KeyCode k : a.negative) v -= S().GetKey(k) ? 1.0f : 0.0f;
    for (KeyCode k : a.positive) v += S().GetKey(k) ? 1.0f : 0.0f;
    // LeftArrow and A together sum to -2 and are clamped to -1; LeftArrow with D cancels to 0.
    return std::clamp(v, -1.0f, 1.0f);
  }
  return 0.0f;
}

// Same as the raw value, since the axes are not smoothed.
float Input::GetAxis(std::string_view axis) { return GetAxisRaw(axis); }
Vector3 Input::acceleration() { return S().acceleration(); }
Vector2 Input::joystickDirection() { return S().joystickDirection(); }
