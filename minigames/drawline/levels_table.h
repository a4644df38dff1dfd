#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/statics.h"
#include "engine/render/sprite.h"

#include <memory>
#include <vector>

class TableLevel;
class Transform;

// The level table of the wanted mission: one button per level, with its lock or its stars from the saved record.
class LevelsTable : public Behaviour {
 public:
  static inline StaticValue<std::vector<Handle<TableLevel>>> tableLevels{};
  static inline StaticValue<int> currentLevelID{0};

  Handle<Transform> levelsParent;
  std::shared_ptr<Sprite> starOn, starOff;
  Prefab levelPrefab{"TableLevel"};

  void Awake() override { tableLevels = std::vector<Handle<TableLevel>>{}; }
  void OnEnable() override;

  void CreateLevels();
  void SettingUpLevel(TableLevel* level, int ID);
  // Buttons whose world y lies in [-8, 8) are enabled, the others disabled.
  void OnScroll();
};
