/*
 * Drops every fifth sample in place; reads never fall behind writes, so nothing still needed is
 * overwritten.
 */
#include "core/gl_sound_changer.h"

#include <cstddef>

int GLSoundChanger::ChangeVoice(std::vector<float>& d, int /*frequency*/) {
  const std::size_t m = d.size() * 4 / 5;
  for (std::size_t i = 0; i < m; ++i) d[i] = d[5 * i / 4];
  return static_cast<int>(m);
}
