/*
 * Holds the carousel's tuning values, the canvas items it writes to and the drag state carried
 * from frame to frame. Start fills listCharacter, Update moves it and chooses currentCharacter,
 * and the routines spread snapping, turning and turning back over several frames.
 */
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/time/routine.h"

#include <vector>

class Button;
class Character;
class Text;
class Transform;

// The character carousel: a swipe scrolls the characters sideways, the one nearest the middle is
// enlarged, brought forward and turns; a locked one can be bought with gold, an unlocked one chosen.
class CharacterScroller : public Behaviour {
 public:
  static constexpr const char* kGameScene = "GameJump";

  float minScale = 1.0f;
  float maxScale = 1.5f;
  float characterSpace = 3.0f;
  float moveForwardAmount = 2.0f;
  float swipeThresholdX = 5.0f;
  // Largest vertical travel at which a drag still counts as a sideways swipe.
  float swipeThresholdY = 30.0f;
  float rotateSpeed = 30.0f;
  float snapTime = 0.3f;
  // Degrees per second; zero or less makes the reset immediate.
  float resetRotateSpeed = 180.0f;
  float scrollSpeedFactor = 0.25f;
  Vector3 centerPoint;
  Vector3 originalScale = Vector3::one();
  Vector3 originalRotation;
  Handle<Text> totalGold, characterName, characterPrice;
  Handle<Button> selectButon, unlockButton, lockButton;
  Color lockColor = Color::black();

  std::vector<Handle<Character>> listCharacter;
  Handle<Character> currentCharacter;
  // Null until the first swipe ends, so Update refreshes the buttons every frame until then.
  Handle<Character> lastCurrentCharacter;
  Vector3 startPos, endPos;
  float startTime = 0.0f;
  float endTime = 0.0f;
  bool isCurrentCharacterRotating = false;
  bool hasMoved = false;

  void Start() override;
  void Update() override;

  void UnlockButton();
  void SelectButton();
  void MoveAndScale(Transform* t, Vector3 offset);
  Character* FindCharacterNearestToCenter();
  Routine SnapAndRotate(float amount);
  void StartRotateCurrentCharacter();
  void StopRotateCurrentCharacter(bool reset);
  Routine CRRotateCharacter(Handle<Transform> t);
  Routine CRResetCharacterRotation(Handle<Transform> t);

 private:
  void Tint(Character* c, Color color);
  void ShowButtons(Character* middle);
  // Kept because the turn loops until stopped, while the snap and reset routines end by
  // themselves.
  Coroutine rotating_;
};
