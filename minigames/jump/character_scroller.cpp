/*
 * Builds the row of characters, scrolls it with the pointer and keeps the canvas in step with the
 * one in the middle. Start places the copies around the stored choice; Update turns a drag into
 * offsets for MoveAndScale, which derives size and depth from the distance to centerPoint. A
 * release after a scroll picks the nearest character and runs SnapAndRotate, which centres it and
 * starts its turn. currentCharacter and lastCurrentCharacter link these steps, so a release saves
 * the old one before choosing the new.
 */
#include "minigames/jump/character_scroller.h"

#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "minigames/jump/character.h"
#include "minigames/jump/character_manager.h"
#include "minigames/jump/coin_manager.h"
#include "minigames/jump/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

void Show(const Handle<Button>& b, bool shown) {
  if (Button* button = b.get()) button->gameObject()->SetActive(shown);
}

void Write(const Handle<Text>& t, const std::string& value) {
  if (Text* text = t.get()) text->SetText(value);
}

int Coins() {
  const Tarvel::CoinManager* c = Tarvel::CoinManager::Instance->get();
  return c ? c->Coins() : 0;
}

}  // namespace

void CharacterScroller::Tint(Character* c, Color color) {
  auto* renderer = c->GetComponentInChildren<Renderer>();
  if (!renderer) return;
  if (const std::shared_ptr<Material> m = renderer->material()) m->SetColor(color);
}

void CharacterScroller::Start() {
  // Locked characters are tinted with alpha 0 whatever alpha the colour was given.
  lockColor.a = 0.0f;
  CharacterManager* manager = CharacterManager::Instance->get();
  if (!manager || manager->characters.empty()) return;
  const int last = static_cast<int>(manager->characters.size()) - 1;
  // The stored index may lie outside the present list, so it is clamped to a valid one.
  const int current = std::clamp(CharacterManager::CurrentCharacterIndex(), 0, last);
  for (int i = 0; i <= last; ++i) {
    GameObject* copy = Instantiate(manager->characters[static_cast<std::size_t>(i)], centerPoint,
                                   Quaternion::Euler(originalRotation), nullptr);
    auto* character = copy ? copy->GetComponent<Character>() : nullptr;
    if (!character) continue;
    character->characterSequenceNumber = i;
    listCharacter.push_back(character);
    Transform* t = copy->transform();
    t->SetLocalScale(originalScale);
    // The chosen character sits on centerPoint: with a spacing of 3 and current 2, character 0
    // stands 6 to the left and character 3 stands 3 to the right.
    t->SetPosition(centerPoint + Vector3(characterSpace * static_cast<float>(i - current), 0.0f, 0.0f));
    Tint(character, character->IsUnlocked() ? Color::white() : lockColor);
    t->SetParent(transform(), true);
  }
  if (current >= static_cast<int>(listCharacter.size())) return;
  Character* middle = listCharacter[static_cast<std::size_t>(current)].get();
  currentCharacter = middle;
  Transform* t = middle->transform();
  // Same size and depth as MoveAndScale gives at distance zero, so the first scroll starts without
  // a visible jump.
  t->SetLocalScale(originalScale * maxScale);
  t->SetPosition(t->position() + Vector3(0.0f, 0.0f, moveForwardAmount));
  lastCurrentCharacter = nullptr;
  StartRotateCurrentCharacter();
}

void CharacterScroller::Update() {
  if (Input::GetMouseButtonDown(0)) {
    startPos = Input::mousePosition();
    startTime = Time::time();
    hasMoved = false;
  }
  if (Input::GetMouseButton(0)) {
    endPos = Input::mousePosition();
    endTime = Time::time();
    const float dx = std::fabs(startPos.x - endPos.x);
    // Travel is measured from the last accepted point, so slow drags add up: at 2 per frame
    // against a threshold of 5, the third frame scrolls with 6.
    if (dx >= swipeThresholdX && std::fabs(startPos.y - endPos.y) <= swipeThresholdY) {
      hasMoved = true;
      if (isCurrentCharacterRotating) StopRotateCurrentCharacter(true);
      const Vector3 direction = endPos.x < startPos.x ? Vector3(-1.0f, 0.0f, 0.0f) : Vector3(1.0f, 0.0f, 0.0f);
      // Pointer speed sets the scroll speed. A travel of 20 in 0.02 s is 1000 per second; divided
      // by 10 and times 0.25 that is 25 units per second, or 0.5 in a 0.02 s frame.
      const Vector3 offset = direction * (dx / (endTime - startTime)) / 10.0f * scrollSpeedFactor * Time::deltaTime();
      for (const Handle<Character>& c : listCharacter) {
        if (Character* character = c.get()) MoveAndScale(character->transform(), offset);
      }
      startPos = endPos;
      startTime = endTime;
    }
  }
  // A tap that scrolled nothing leaves the selection and its turning alone.
  if (Input::GetMouseButtonUp(0) && hasMoved) {
    lastCurrentCharacter = currentCharacter;
    currentCharacter = FindCharacterNearestToCenter();
    if (Character* middle = currentCharacter.get()) {
      StartCoroutine(SnapAndRotate(centerPoint.x - middle->transform()->position().x));
    }
  }

  Character* middle = currentCharacter.get();
  Write(totalGold, std::to_string(Coins()));
  if (!middle) return;
  Write(characterName, middle->characterName);
  Write(characterPrice, std::to_string(middle->price));
  // Both handles match after a release that settles on the same character, and the buttons then
  // keep their state.
  if (middle != lastCurrentCharacter.get()) ShowButtons(middle);
}

void CharacterScroller::ShowButtons(Character* middle) {
  if (middle->IsUnlocked()) {
    Show(unlockButton, false);
    Show(lockButton, false);
    Show(selectButon, true);
    return;
  }
  Show(selectButon, false);
  const bool affordable = middle->price <= Coins();
  Show(unlockButton, affordable);
  Show(lockButton, !affordable);
}

// Size and z are computed afresh from x at each call, so many small steps leave no accumulated
// error in them.
void CharacterScroller::MoveAndScale(Transform* t, Vector3 offset) {
  if (!t) return;
  Vector3 p = t->position() + offset;
  const float d = std::fabs(p.x - centerPoint.x);
  const float half = characterSpace * 0.5f;
  if (d >= half) {
    t->SetLocalScale(originalScale * minScale);
    p.z = centerPoint.z;
  } else {
    // f falls from 1 at the centre to 0 at half a spacing. With the defaults, a distance of 0.75
    // gives f = 0.5, scale 1.25 and 1 unit forward.
    const float f = 1.0f - d / half;
    t->SetLocalScale(originalScale * (minScale + (maxScale - minScale) * f));
    p.z = centerPoint.z + moveForwardAmount * f;
  }
  t->SetPosition(p);
}

Character* CharacterScroller::FindCharacterNearestToCenter() {
  Character* nearest = nullptr;
  float best = 0.0f;
  for (const Handle<Character>& c : listCharacter) {
    Character* character = c.get();
    if (!character) continue;
    const float d = std::fabs(character->transform()->position().x - centerPoint.x);
    // The strict comparison lets the earlier character in the list win a tie.
    if (!nearest || d < best) {
      nearest = character;
      best = d;
    }
  }
  return nearest;
}

Routine CharacterScroller::SnapAndRotate(float amount) {
  if (Tarvel::SoundManager* sound = Tarvel::SoundManager::Instance->get()) sound->PlaySound(sound->tick, true, 1.0f);
  const float total = std::fabs(amount);
  // Dividing by snapTime makes near and far snaps last equally long: 1.2 units in 0.3 s is 4 units
  // per second. Without a positive snapTime the snap takes one second.
  const float speed = snapTime > 0.0f ? total / snapTime : total;
  const float sign = amount < 0.0f ? -1.0f : 1.0f;
  float moved = 0.0f;
  while (moved < total) {
    // Capping the last step at the remaining distance stops the row on the centre instead of past
    // it.
    const float step = std::min(speed * Time::deltaTime(), total - moved);
    for (const Handle<Character>& c : listCharacter) {
      if (Character* character = c.get()) MoveAndScale(character->transform(), Vector3(sign * step, 0.0f, 0.0f));
    }
    moved += step;
    co_await nullptr;
  }
  if (currentCharacter != lastCurrentCharacter || !isCurrentCharacterRotating) StartRotateCurrentCharacter();
}

void CharacterScroller::StartRotateCurrentCharacter() {
  // Two turning routines on one character would add their speeds, so the previous one is stopped
  // first.
  StopCoroutine(rotating_);
  Character* middle = currentCharacter.get();
  if (!middle) return;
  rotating_ = StartCoroutine(CRRotateCharacter(Handle<Transform>(middle->transform())));
  isCurrentCharacterRotating = true;
}

// Update calls this before it picks a new currentCharacter, so the reset acts on the character
// that was turning.
void CharacterScroller::StopRotateCurrentCharacter(bool reset) {
  StopCoroutine(rotating_);
  isCurrentCharacterRotating = false;
  Character* middle = currentCharacter.get();
  if (reset && middle) StartCoroutine(CRResetCharacterRotation(Handle<Transform>(middle->transform())));
}

Routine CharacterScroller::CRRotateCharacter(Handle<Transform> t) {
  for (;;) {
    if (Transform* x = t.get()) x->Rotate(Vector3(0.0f, rotateSpeed * Time::deltaTime(), 0.0f));
    else co_return;
    co_await nullptr;
  }
}

Routine CharacterScroller::CRResetCharacterRotation(Handle<Transform> t) {
  Transform* x = t.get();
  if (!x) co_return;
  const Vector3 from = x->eulerAngles();
  // The y angle alone sets the time: 90 degrees away at 180 degrees per second takes 0.5 s.
  const float duration = resetRotateSpeed > 0.0f ? std::fabs(originalRotation.y - from.y) / resetRotateSpeed : 0.0f;
  float elapsed = 0.0f;
  while (elapsed < duration) {
    co_await nullptr;
    // The character may be destroyed during the wait, so the handle is read again after each one.
    x = t.get();
    if (!x) co_return;
    elapsed += Time::deltaTime();
    x->SetEulerAngles(Vector3::Lerp(from, originalRotation, elapsed / duration));
  }
  // Lands on the exact angles, and does the whole reset when the duration is 0.
  if ((x = t.get())) x->SetEulerAngles(originalRotation);
}

void CharacterScroller::UnlockButton() {
  Character* middle = currentCharacter.get();
  if (!middle || !middle->Unlock()) return;
  // Tint and buttons are changed here because Update skips the buttons while current and last
  // character match.
  Tint(middle, Color::white());
  Show(unlockButton, false);
  Show(selectButon, true);
}

void CharacterScroller::SelectButton() {
  Character* middle = currentCharacter.get();
  if (!middle) return;
  // The sequence number is the index in the manager's list, which Start reads back to place the
  // middle character.
  CharacterManager::SetCurrentCharacterIndex(middle->characterSequenceNumber);
  SceneManager::LoadScene(kGameScene);
}
