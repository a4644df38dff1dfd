#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // pixels, origin bottom-left
  Vector2 deltaPosition;  // since this finger's previous frame
  float deltaTime = 0.0f;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

enum class KeyCode : std::uint16_t {
  None = 0,
  Escape, Space, Return, Backspace, Tab,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  LeftShift, RightShift, LeftControl, RightControl,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Mouse0, Mouse1, Mouse2,
  Count
};

// "Escape", "Space", "Return", "LeftArrow", a letter ("A" or "a"), a digit ("0"..."9")...; None when unknown.
KeyCode KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);
std::optional<TouchPhase> TouchPhaseFromName(std::string_view name);

// One world's input. Scripts queue what the next frame sees; BeginFrame (step 2 of the frame)
// makes it current.
class InputState {
 public:
  // --- scripting: what the next frame sees ---
  void QueueTouch(const Touch& touch);
  void QueueKeyDown(KeyCode key);
  void QueueKeyUp(KeyCode key);
  void QueueScroll(float delta);
  // A real mouse in a desktop run; with no touch in a frame it drives the mouse values directly.
  void QueueMouse(Vector2 position, bool button0Held);
  void SetAcceleration(Vector3 a) { acceleration_ = a; }
  void SetJoystickDirection(Vector2 d) { joystick_ = d; }

  void BeginFrame(float dt);

  // --- reading: this frame ---
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }
  Vector3 mousePosition() const { return Vector3(mousePosition_.x, mousePosition_.y, 0.0f); }
  bool GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
  bool GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }
  bool mousePresent() const { return true; }
  bool GetKeyDown(KeyCode k) const { return Bit(down_, k); }
  bool GetKey(KeyCode k) const { return Bit(held_, k); }
  bool GetKeyUp(KeyCode k) const { return Bit(up_, k); }
  bool anyKey() const;
  bool anyKeyDown() const;
  float scrollDelta() const { return scroll_; }
  Vector2 mouseDelta() const { return mouseDelta_; }
  Vector3 acceleration() const { return acceleration_; }
  Vector2 joystickDirection() const { return joystick_; }

 private:
  using Bits = std::array<bool, static_cast<std::size_t>(KeyCode::Count)>;
  static bool Bit(const Bits& b, KeyCode k) { return b[static_cast<std::size_t>(k)]; }

  std::vector<Touch> queuedTouches_;
  std::vector<std::pair<KeyCode, bool>> queuedKeys_;  // key, down
  float queuedScroll_ = 0.0f;
  std::optional<std::pair<Vector2, bool>> queuedMouse_;

  std::vector<Touch> touches_;
  std::vector<std::pair<int, Vector2>> lastPositions_, nextPositions_;
  Bits down_{}, held_{}, up_{};
  Vector2 mousePosition_;
  Vector2 mouseDelta_;
  bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
  float scroll_ = 0.0f;
  Vector3 acceleration_;
  Vector2 joystick_;
};

// Static facade over the current world's input, with the named buttons and axes.
class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  static Vector3 mousePosition();
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetKeyDown(std::string_view keyName);
  static bool GetKey(std::string_view keyName);
  static bool GetKeyUp(std::string_view keyName);
  static bool anyKey();
  static bool anyKeyDown();
  // Named buttons: "Submit", "Cancel", "Jump", "Fire1".
  static bool GetButtonDown(std::string_view button);
  static bool GetButton(std::string_view button);
  static bool GetButtonUp(std::string_view button);
  // Named axes: "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel". Unknown names read 0.
  static float GetAxis(std::string_view axis);
  static float GetAxisRaw(std::string_view axis);
  static Vector3 acceleration();
  static Vector2 joystickDirection();
  static InputState& State();
};
