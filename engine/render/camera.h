#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/render/ray.h"

#include <cstdint>
#include <vector>

class World;

// A rectangle in viewport units (0..1 of the screen), origin at the bottom left.
struct ViewportRect {
  float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
  friend bool operator==(const ViewportRect&, const ViewportRect&) = default;
};

// A view into the world. It looks along its transform's forward (+z), x right, y up; the
// transform's scale plays no part. Screen points are pixels from the bottom left, their z the
// distance along the camera's forward; viewport points are the same in 0..1 of the camera's rect.
class Camera : public Behaviour {
 public:
  Camera();
  ~Camera() override;

  // Vertical, in degrees, in (0, 180).
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the vertical size of the view, in world units; above 0.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);
  // near above 0, far above near.
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance);
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float distance);
  // Clamped into the unit square.
  ViewportRect rect() const { return rect_; }
  void SetRect(const ViewportRect& rect);
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Bit N set: the camera sees objects on layer N. All layers in a new camera.
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  bool SeesLayer(int layer) const {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask_) >> layer) & 1u) != 0;
  }
  // What the view is cleared to; opaque black in a new camera.
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }

  // The camera's rect in pixels of the current screen.
  int pixelWidth() const;
  int pixelHeight() const;
  // pixelWidth / pixelHeight (1 for an empty rect).
  float aspect() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // The ray starts on the near plane; a perspective ray points away from the camera's position
  // through that point, an orthographic one along forward. The z of the point is ignored.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // World to camera space: x right, y up, z forward (left-handed, no flip of z).
  Matrix4x4 worldToCameraMatrix() const;
  // Camera space to clip space: x, y, z in -1..1 after the divide by w (near -> -1, far -> 1);
  // w is the camera-space z for a perspective camera. Stored column-major: m[column * 4 + row].
  Matrix4x4 projectionMatrix() const;

  // The first enabled camera on an active object tagged "MainCamera", in creation order, or null.
  static Camera* main();
  // Enabled cameras on active objects of the current world, in creation order.
  static std::vector<Camera*> allCameras();

  std::uint64_t creationIndex() const { return creationIndex_; }

  void Awake() override;

 private:
  Vector3 ScreenToViewport(Vector3 screen) const;
  Vector3 ViewportToScreen(Vector3 viewport) const;

  float fieldOfView_ = 60.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  ViewportRect rect_;
  float depth_ = 0.0f;
  int cullingMask_ = ~0;
  Color backgroundColor_{0.0f, 0.0f, 0.0f, 1.0f};
  std::uint64_t creationIndex_;
  World* world_ = nullptr;
};
