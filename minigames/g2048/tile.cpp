/*
 * Turns a board value into a tile's exponent and its material.
 */
#include "minigames/g2048/tile.h"

#include "engine/render/renderer.h"
#include "engine/resources/resources.h"

#include <bit>
#include <string>

void Tile::setValue(int _value) {
  value = _value;
  // 8 has a bit width of 4, so power is 3; zero and negative values give 0.
  power = _value > 0 ? std::bit_width(static_cast<unsigned>(_value)) - 1 : 0;
  const std::string name = "Materials/" + std::to_string(_value);
  auto material = Resources::LoadMaterial(name);
  if (!material) return;
  if (Renderer* r = GetComponent<Renderer>()) r->SetSharedMaterials({std::move(material)});
}
