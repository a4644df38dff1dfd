#pragma once

#include "engine/core/behaviour.h"
#include "engine/render/texture2d.h"

#include <memory>

// The face of a cat: awake or asleep, shown on the second material of the face's renderer on this object.
class Swap_Tex : public Behaviour {
 public:
  std::shared_ptr<Texture2D> Face1;  // awake
  std::shared_ptr<Texture2D> Face2;  // asleep

  // 0 the awake face, 1 the asleep face, on the renderer's own material instance; any other tag, or a
  // renderer with fewer than two materials, changes nothing.
  virtual void SetCurrentFace(int tag);
};
