#include "engine/render/renderer.h"

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  instanced_ = false;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  if (!instanced_) {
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
  auto m = std::make_shared<Material>(shaderName);
  m->shaderName_ = std::move(shaderName);
  return m;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
  if (property == "_MainTex") return mainTextureOffset_;
  for (const auto& [name, offset] : textureOffsets_)
    if (name == property) return offset;
  return Vector2();
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
  if (property == "_MainTex") {
    mainTextureOffset_ = offset;
    return;
  }
  for (auto& [name, value] : textureOffsets_) {
    if (name == property) {
      value = offset;
      return;
    }
  }
  textureOffsets_.emplace_back(std::string(property), offset);
}
