#pragma once

#include "engine/core/world.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Texture2D;

// The look of the immediate-mode GUI's controls.
struct GUISkin {
  std::string name = "default";
};

// What an OnGUI pass is for: the first of a frame lays out, the last repaints, those between carry one
// pointer event each.
enum class GUIEventType { Layout, Pointer, Repaint };

// One texture drawn in a repaint pass: where on the screen (pixels, top left origin), which texture, the
// colour it was tinted with and the GUI matrix it went through.
struct GUIDraw {
  Rect position;
  std::string texture;
  Color color;
  Matrix4x4 matrix;
};

struct GUIPassRecord {
  GUIEventType type = GUIEventType::Layout;
  std::vector<GUIDraw> draws;
};

// The immediate-mode GUI, called from OnGUI. Before every pass the colour goes back to white, the matrix to
// the identity and the skin to the default one, so nothing one pass sets leaks into the next.
class GUI {
 public:
  static Color color();
  static void SetColor(Color c);
  static const Matrix4x4& matrix();
  static void SetMatrix(const Matrix4x4& m);
  static const GUISkin& skin();
  // Null puts the default skin back.
  static void SetSkin(std::shared_ptr<const GUISkin> skin);

  // The type of the pass running now (Layout outside any pass).
  static GUIEventType eventType();

  // Draws `image` stretched over `position` in the current colour; only a repaint pass draws, and a
  // missing texture draws nothing.
  static void DrawTexture(const Rect& position, const std::shared_ptr<Texture2D>& image);
};

// The world's immediate-mode GUI state and the record of the last frame's passes, which tests read.
class GUISystem : public EngineSystem {
 public:
  void BeginGuiPass(int pass) override;

  // The passes of the latest frame that ran any, in order.
  const std::vector<GUIPassRecord>& passes() const { return passes_; }
  // The draws of the latest repaint pass (empty when there was none).
  std::vector<GUIDraw> repaintDraws() const;

 private:
  friend class GUI;
  void Reset();
  GUIPassRecord& Current();

  Color color_ = Color::white();
  Matrix4x4 matrix_ = Matrix4x4::identity();
  std::shared_ptr<const GUISkin> skin_;
  std::vector<GUIPassRecord> passes_;
  std::int64_t frameOfPasses_ = -1;
};
