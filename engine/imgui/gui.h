#pragma once

#include "engine/core/world.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class Texture2D;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// How a control is sized and labelled. Styles are shared objects: a skin holds its styles by reference, so a
// style put into a skin and changed there afterwards is the same style the caller holds. A new style has no
// font size of its own (0: the GUI's default), no fixed height and no margins, and draws nothing.
struct GUIStyle {
  std::string name;
  int fontSize = 0;
  float fixedHeight = 0.0f;  // 0: the height of the rectangle or the layout; a slider thumb's height otherwise
  RectOffset margin;
};
using GUIStyleRef = std::shared_ptr<GUIStyle>;

// The styles of the immediate-mode GUI's controls. A new skin has a style of its own for each control.
struct GUISkin {
  GUISkin();
  explicit GUISkin(std::string skinName);

  std::string name = "default";
  GUIStyleRef label;
  GUIStyleRef button;
  GUIStyleRef horizontalSlider;
  GUIStyleRef horizontalSliderThumb;
};

// What an OnGUI pass is for: the first of a frame lays out, the last repaints, those between carry one
// pointer event each.
enum class GUIEventType { Layout, Pointer, Repaint };
enum class GUIPointerEvent { None, Down, Drag, Up };

// One element of a repaint pass. `position` is the rectangle as the code gave it, in the space of `matrix`;
// `screen` is where it lies on the screen (GUI pixels: origin top left, y down), the matrix applied.
struct GUIDraw {
  enum class Kind { Texture, Label, Button, Slider };
  Kind kind = Kind::Texture;
  Rect position;
  Rect screen;
  std::string texture;  // a texture's name; an image button's image
  std::string text;     // a label's or a button's text
  Color color;
  Matrix4x4 matrix;
  int fontSize = 0;  // labels and buttons: their style's font size
  float value = 0.0f, left = 0.0f, right = 0.0f, thumbHeight = 0.0f;  // sliders
};

// What one pass did: in the repaint pass everything drawn, in order; in every pass the controls (buttons and
// sliders) as that pass saw them, so a test can read a layout or pointer pass too.
struct GUIPassRecord {
  GUIEventType type = GUIEventType::Layout;
  GUIPointerEvent event = GUIPointerEvent::None;
  std::vector<GUIDraw> draws;
  std::vector<GUIDraw> controls;
};

// The immediate-mode GUI, called from OnGUI. Before every pass the colour goes back to white, the matrix to
// the identity and the skin to the world's default one, so nothing one pass sets leaks into the next (changes
// made to the default skin's styles themselves stay).
//
// Controls (buttons, sliders) are told apart by their order in the pass. The pointer is the mouse, which
// touch 0 drives; the first control under it in a pointer-down pass takes it. A button is pressed (returns
// true) in the pointer-up pass when it took the pointer at its down and the pointer comes up inside it. A
// slider that took the pointer follows its drags. Hit tests use the screen rectangle, the matrix applied.
class GUI {
 public:
  static Color color();
  static void SetColor(Color c);
  static const Matrix4x4& matrix();
  static void SetMatrix(const Matrix4x4& m);
  // The skin in force; its styles may be changed or replaced through it.
  static GUISkin& skin();
  // Null puts the default skin back.
  static void SetSkin(std::shared_ptr<GUISkin> skin);

  // The type of the pass running now (Layout outside any pass) and the pointer event it carries.
  static GUIEventType eventType();
  static GUIPointerEvent pointerEvent();

  // Draws `image` stretched over `position` in the current colour; only a repaint pass draws, and a
  // missing texture draws nothing.
  static void DrawTexture(const Rect& position, const std::shared_ptr<Texture2D>& image);
  // A text in the skin's label style, or in `style` (its font size).
  static void Label(const Rect& position, const std::string& text);
  static void Label(const Rect& position, const std::string& text, const GUIStyle& style);
  // A button with a text in the skin's button style, or in `style`; a button showing `image` in the skin's
  // button style (its image is recorded as a texture drawn over it).
  static bool Button(const Rect& position, const std::string& text);
  static bool Button(const Rect& position, const std::string& text, const GUIStyle& style);
  static bool Button(const Rect& position, const std::shared_ptr<Texture2D>& image);
  // Returns `value` clamped to the range; a pointer down inside and its drags set it to
  // left + (right - left) * (x - position.x) / position.width, clamped. The thumb takes its height from the
  // skin's horizontalSliderThumb.
  static float HorizontalSlider(const Rect& position, float value, float left, float right);

  // `position` through the current matrix: where it lies on the screen.
  static Rect ToScreen(const Rect& position);
};

// The world's immediate-mode GUI state and the record of the last frame's passes, which tests read.
class GUISystem : public EngineSystem {
 public:
  GUISystem();

  int GuiPassCount() override;
  void BeginGuiPass(int pass) override;

  // The passes of the latest frame that ran any, in order.
  std::span<const GUIPassRecord> passes() const { return {passes_.data(), passCount_}; }
  // The elements of the latest repaint pass (empty when there was none).
  const std::vector<GUIDraw>& repaintDraws() const;
  // The world's default skin, which every pass starts from.
  const std::shared_ptr<GUISkin>& defaultSkin() const { return defaultSkin_; }
  // The latest repaint's first button showing `text`, if any.
  const GUIDraw* FindButton(const std::string& text) const;

 private:
  friend class GUI;
  struct Event {
    GUIPointerEvent type;
    Vector2 position;  // GUI pixels
  };

  void Reset();
  GUIPassRecord& Current();
  // Records a control of the running pass, and in the repaint pass also as drawn.
  void RecordControl(const GUIDraw& d);
  bool Repainting() const;
  int NextControl() { return control_++; }
  // The running pass's pointer event, with its position when there is one.
  const Event* PointerEvent() const;
  bool ButtonControl(const Rect& position, const std::string& text, const GUIStyle& style, const std::string& image);

  Color color_ = Color::white();
  Matrix4x4 matrix_ = Matrix4x4::identity();
  std::shared_ptr<GUISkin> defaultSkin_;
  std::shared_ptr<GUISkin> skin_;
  std::vector<GUIPassRecord> passes_;  // the first passCount_ are the latest frame's; the rest keep their room
  std::size_t passCount_ = 0;
  std::int64_t frameOfPasses_ = -1;

  std::vector<Event> events_;  // this frame's pointer events, one per pointer pass
  int event_ = -1;             // index into events_ of the running pass, -1 for layout and repaint
  int control_ = 0;            // the next control's number in the running pass
  int hot_ = -1;               // the control that took the pointer at its down
  bool eventUsed_ = false;  // a control of the running pass took its pointer down
};
