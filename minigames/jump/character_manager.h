#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/statics.h"

#include <vector>

// The characters of the character screen and the stored choice, kept across scene loads.
class CharacterManager : public Behaviour {
 public:
  static inline StaticValue<Handle<CharacterManager>> Instance;
  static constexpr const char* CURRENT_CHARACTER_KEY = "TARVEL_CURRENT_CHARACTER";

  std::vector<Prefab> characters;

  static int CurrentCharacterIndex();
  static void SetCurrentCharacterIndex(int index);

  void Awake() override;
};
