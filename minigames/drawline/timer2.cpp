/*
 * Counts seconds in a coroutine that is started and stopped by its registered name.
 */
#include "minigames/drawline/timer2.h"

#include "engine/canvas/graphic.h"
#include "engine/core/method_table.h"

#include <string>

void Timer2::RegisterMethods(MethodTable& table) { table.Add("Wait", &Timer2::Wait); }

void Timer2::Awake() {
  if (!uiText) uiText = GetComponent<Text>();
  Start();
}

void Timer2::Start() {
  // A repeated call neither resets the count nor starts a second coroutine.
  if (isRunning) return;
  isRunning = true;
  timeInSeconds = 0;
  StartCoroutine("Wait");
}

void Timer2::Stop() {
  if (!isRunning) return;
  isRunning = false;
  StopCoroutine("Wait");
}

Routine Timer2::Wait() {
  while (isRunning) {
    // Counted before the wait, so the label starts at 1.
    ++timeInSeconds;
    if (Text* text = uiText.get()) text->SetText("Time : " + std::to_string(timeInSeconds.get()));
    co_await WaitForSeconds{1.0f};
  }
}
