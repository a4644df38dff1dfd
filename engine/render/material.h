#pragma once

#include "engine/render/texture2d.h"

#include <memory>
#include <string>

// What a renderer draws a surface with. Copying a material makes an independent instance with the
// same name and texture.
class Material {
 public:
  explicit Material(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Null until one is set.
  const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Texture2D> texture) { mainTexture_ = std::move(texture); }

 private:
  std::string name_;
  std::shared_ptr<Texture2D> mainTexture_;
};
