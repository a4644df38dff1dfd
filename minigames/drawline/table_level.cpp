/*
 * Reads the button's ID from its object's name if it is preset to -1; without a whole number after
 * the dash it stays -1.
 */
#include "minigames/drawline/table_level.h"

#include "engine/core/game_object.h"

#include <charconv>

void TableLevel::Start() {
  if (ID != -1) return;
  const std::string& name = gameObject()->name();
  const std::size_t dash = name.find('-');
  if (dash == std::string::npos) return;
  int id = 0;
  const char* from = name.data() + dash + 1;
  const char* to = name.data() + name.size();
  const auto [p, ec] = std::from_chars(from, to, id);
  if (ec == std::errc() && p == to) ID = id;
}
