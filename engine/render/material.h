#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/texture2d.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a renderer draws a surface with: a shader by name, a tint (white unless set) and a main texture
// shifted by an offset in texture units. Copying a material makes an independent instance with the same
// values.
class Material {
 public:
  explicit Material(std::string name = {}) : name_(std::move(name)) {}
  // A material of the named shader (such as "Sprites/Default"), named after it, colour white.
  static std::shared_ptr<Material> FromShader(std::string shaderName);

  const std::string& shaderName() const { return shaderName_; }
  // Draws with the shader of that name from now on.
  void SetShader(std::string shaderName) { shaderName_ = std::move(shaderName); }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Null until one is set.
  const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Texture2D> texture) { mainTexture_ = std::move(texture); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  Vector2 mainTextureOffset() const { return mainTextureOffset_; }
  void SetMainTextureOffset(Vector2 offset) { mainTextureOffset_ = offset; }
  // The offset of a texture by its shader property name; "_MainTex" is the main texture's. (0, 0) until set.
  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTextureOffset(std::string_view property, Vector2 offset);

 private:
  std::string name_;
  std::string shaderName_;
  std::shared_ptr<Texture2D> mainTexture_;
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
  Vector2 mainTextureOffset_;
  std::vector<std::pair<std::string, Vector2>> offsets_;  // other properties, in the order first set
};
