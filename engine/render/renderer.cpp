/*
 * Ties a renderer to its world's visibility pass, computes its world box and switches its
 * materials from shared to instanced; some of Material's methods are defined here too. Awake
 * registers the renderer and the destructor removes it, so the pass does not keep a pointer to a
 * destroyed one. The instanced flag tells materials() whether the list still has to be copied.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/visibility_system.h"

Renderer::~Renderer() {
  // Null when Awake never ran, in which case nothing was registered.
  if (!world_) return;
  if (auto* v = world_->FindSystem<VisibilitySystem>()) v->Unregister(this);
}

void Renderer::Awake() {
  world_ = &gameObject()->world();
  world_->System<VisibilitySystem>().Register(this);
}

Bounds Renderer::bounds() const {
  const Matrix4x4 m = transform()->localToWorldMatrix();
  const Vector3 lo = localBounds_.min(), hi = localBounds_.max();
  Vector3 wmin, wmax;
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick a corner: i = 5 (binary 101) gives hi.x, lo.y, hi.z.
    const Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    const Vector3 w = m.MultiplyPoint3x4(corner);
    // The first corner seeds both extremes; starting from zero would pull the world origin into
    // every box.
    wmin = i == 0 ? w : Vector3::Min(wmin, w);
    wmax = i == 0 ? w : Vector3::Max(wmax, w);
  }
  return Bounds::FromMinMax(wmin, wmax);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  // Left set, this would make the next materials() call hand out the new shared entries uncopied.
  instanced_ = false;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  if (!instanced_) {
    // A material listed twice becomes two separate instances.
    for (auto& m : materials_) {
      if (m) m = std::make_shared<Material>(*m);
    }
    instanced_ = true;
  }
  return materials_;
}

std::shared_ptr<Material> Renderer::material() {
  const auto& list = materials();
  return list.empty() ? nullptr : list[0];
}

std::shared_ptr<Material> Material::FromShader(std::string shaderName) {
  // The name takes a copy, so the string is still intact for the move below.
  auto m = std::make_shared<Material>(shaderName);
  m->shaderName_ = std::move(shaderName);
  return m;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
  if (property == "_MainTex") return mainTextureOffset_;
  for (const auto& [name, offset] : offsets_) {
    if (name == property) return offset;
  }
  return Vector2();
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
  if (property == "_MainTex") {
    mainTextureOffset_ = offset;
    return;
  }
  for (auto& [name, value] : offsets_) {
    if (name == property) {
      value = offset;
      return;
    }
  }
  offsets_.emplace_back(std::string(property), offset);
}
