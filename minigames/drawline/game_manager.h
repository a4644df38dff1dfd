#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/statics.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/time/routine.h"
#include "minigames/drawline/level.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AudioClip;
class AudioSource;
class Camera;
class GameObject;
class GridCell;
class Line;
class SpriteRenderer;
class Timer2;
class Transform;
class UILabel;
class UISlider;

// The draw-line scene's controller: builds the level's board of cells and dot pairs, draws lines under the
// pointer, cuts and joins them; runs the 20-second countdown and moves to the next level on a win.
class GameManager : public Behaviour {
 public:
  enum class ClickType { Began = 0, Moved = 1, Ended = 2 };

  // The board of the last built level, kept across reloads and rebuilt at every level start.
  static inline StaticValue<std::vector<Handle<GridCell>>> gridCells{};
  static inline StaticValue<std::vector<Handle<Line>>> gridLines{};
  static inline StaticValue<int> numberOfRows{0};
  static inline StaticValue<int> numberOfColumns{0};
  static inline StaticValue<std::optional<Level>> currentLevel{};

  Prefab gridCellPrefab{"GridCell"};
  float gridCellTopBackgroundAlpha = 0.5f;
  float gridCellZPosition = 0.0f;
  Prefab gridLinePrefab{"GridLine"};
  float gridLineZPosition = -2.0f;
  float gridLineWidthFactor = 0.5f;
  Prefab cellContentPrefab{"GridCellContent"};
  float cellContentScaleFactor = 0.7f;
  float cellContentZPosition = -5.0f;
  Prefab draggingElementPrefab{"DraggingElement"};
  float draggingElementAlpha = 0.47f;
  float draggingElementZPosition = 0.0f;
  float draggingElementScaleFactor = 1.0f;
  Handle<GameObject> grid;
  Handle<Transform> gridContentsTransform;
  Handle<Transform> gridTopPivotTransform, gridBottomPivotTransform;
  Handle<Transform> gridLinesTransfrom;
  std::shared_ptr<AudioClip> waterBubbleSFX;
  std::shared_ptr<AudioClip> connectedSFX;
  std::vector<Color> color_cell;

  Handle<Line> currentLine;
  Handle<GridCell> currentGridCell, previousGridCell;
  Vector2 gridSize;
  bool drawDraggingElement = false;
  bool clickMoving = false;
  bool isRunning = false;
  Handle<GameObject> draggingElement;
  Handle<SpriteRenderer> draggingElementSpriteRenderer;

  // The level flow.
  Handle<GameObject> obj_value;
  Handle<UILabel> cup1, coin, cup2_best, coin_over;
  Handle<GameObject> over_obj;
  Handle<UISlider> progress;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void InitData();
  void RefreshGrid();
  void CreateNewLevel();
  void ResetGameContents();
  void BuildTheGrid();
  void SettingUpPairs();
  void RayCast(Vector3 clickPosition, ClickType clickType);
  void GridCellClickBegan();
  void GridCellClickMoved();
  void Release(Line* line);
  void DrawDraggingElement(Vector3 clickPosition);
  void CreateGridLine(float lineWidth, Color lineColor, const std::string& name, int index);
  void CreateDraggingElement(Color color, Vector3 scale);
  void CheckLevelComplete();
  Routine EheckGameOver();

  int wantlevelId() const { return wantlevel_id; }
  float currentTime() const { return current_time; }

 private:
  void BoardStart();
  void ShowLabels();
  void PlaySound(const std::shared_ptr<AudioClip>& clip);
  void PlayMarkerEffect(bool play);
  void HideMarker();
  // The main camera, looked up once a frame: the pointer is turned into the world up to three times a frame.
  Camera* PointerCamera();

  int wantlevel_id = 1;
  float time_count = 20.0f;
  float current_time = 20.0f;
  Handle<Timer2> timer;
  Handle<AudioSource> effectsAudioSource;
  Handle<Camera> camera_;
  std::int64_t cameraFrame_ = -1;
};
