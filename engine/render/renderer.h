#pragma once

#include "engine/core/behaviour.h"
#include "engine/render/material.h"

#include <memory>
#include <vector>

// Draws its object with a list of materials, one per sub-mesh.
//
// The shared materials may be used by many renderers. `materials()` gives this renderer its own
// copies: the first call copies every shared material into an instance owned by the renderer and
// makes the instances the shared list, so later changes through it touch this renderer only.
class Renderer : public Behaviour {
 public:
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  // Replaces the list; the renderer owns no instances until `materials()` is called again.
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // The first material, or null.
  std::shared_ptr<Material> sharedMaterial() const;

  // This renderer's own instances, made on first use; a null shared entry stays null.
  const std::vector<std::shared_ptr<Material>>& materials();
  // The first instance, or null when the renderer has no material.
  std::shared_ptr<Material> material();

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  bool instanced_ = false;
};
