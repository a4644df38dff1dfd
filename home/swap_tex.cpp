/*
 * Puts the texture chosen by the tag on a face renderer, leaving everything unchanged when a
 * needed piece is missing.
 */
#include "home/swap_tex.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

void Swap_Tex::SetCurrentFace(int tag) {
  if (tag != 0 && tag != 1) return;
  Renderer* renderer = GetComponent<Renderer>();
  if (!renderer) return;
  const auto& materials = renderer->materials();
  if (materials.size() < 2 || !materials[1]) return;
  materials[1]->SetMainTexture(tag == 0 ? Face1 : Face2);
}
