#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "minigames/drawline/draw_line_record.h"

// One button of the level table.
class TableLevel : public Behaviour {
 public:
  using StarsNumber = DrawLineRecord::StarsNumber;

  static inline StaticValue<Handle<TableLevel>> wantedLevel{};

  int ID = 1;
  StarsNumber starsNumber = StarsNumber::ZERO;

  // With an ID of -1, the number after the "-" of the object's name.
  void Start() override;
};
