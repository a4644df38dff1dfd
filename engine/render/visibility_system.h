#pragma once

#include "engine/core/world.h"
#include "engine/math/matrix4x4.h"

#include <vector>

class Camera;
class Renderer;

// Step 9 of the frame: which renderers some camera sees, and OnBecameInvisible on the change from seen to
// unseen (see Renderer).
class VisibilitySystem : public EngineSystem {
 public:
  void Register(Renderer* r);
  void Unregister(Renderer* r);
  void Register(Camera* c);
  void Unregister(Camera* c);

  void Visibility() override;

 private:
  struct View {
    Matrix4x4 clip;  // world to clip space
    int mask;
  };
  std::vector<Renderer*> renderers_;  // waking order
  std::vector<Camera*> cameras_;
  std::vector<View> views_;
  std::vector<Handle<Renderer>> lost_;
  std::vector<Handle<Behaviour>> receivers_;
};
