#pragma once

#include "engine/core/behaviour.h"
#include "engine/physics/bounds.h"
#include "engine/render/material.h"

#include <memory>
#include <vector>

class World;

// Draws its object with a list of materials, one per sub-mesh.
//
// The shared materials may be used by many renderers. `materials()` gives this renderer its own
// copies: the first call copies every shared material into an instance owned by the renderer and
// makes the instances the shared list, so later changes through it touch this renderer only.
//
// Its bounds are a box in the object's local space (a unit cube about the origin unless set, as a primitive
// cube's), turned and scaled with the object; `bounds()` is the world box around it. At step 9 of every frame
// the renderer is visible when it is enabled on an active object and some enabled camera whose culling mask
// has the object's layer holds part of its bounds; when a visible renderer stops being so (it left every
// view, or it was disabled or its object deactivated) the enabled behaviours of its object get
// OnBecameInvisible. One never seen is never told.
class Renderer : public Behaviour {
 public:
  ~Renderer() override;

  Bounds localBounds() const { return localBounds_; }
  void SetLocalBounds(const Bounds& b) { localBounds_ = b; }
  // The world-space box around the local bounds as the object stands now.
  Bounds bounds() const;
  // As found by the latest visibility pass.
  bool isVisible() const { return visible_; }

  void Awake() override;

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
  friend class VisibilitySystem;
  std::vector<std::shared_ptr<Material>> materials_;
  bool instanced_ = false;
  bool visible_ = false;
  Bounds localBounds_{Vector3::zero(), Vector3::one()};
  World* world_ = nullptr;
};
