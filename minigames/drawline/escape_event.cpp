/*
 * Handles the Escape key by showing the exit dialog or starting a routine that loads the named
 * scene. The routine is started by its registered name, so the strings in RegisterMethods and
 * OnEscapeClick must match.
 */
#include "minigames/drawline/escape_event.h"

#include "engine/core/game_object.h"
#include "engine/core/method_table.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "minigames/drawline/confirm_dialog.h"

void EscapeEvent::RegisterMethods(MethodTable& table) { table.Add("LoadSceneAsync", &EscapeEvent::LoadSceneAsync); }

void EscapeEvent::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) OnEscapeClick();
}

void EscapeEvent::OnEscapeClick() {
  if (leaveTheApplication) {
    if (GameObject* dialog = GameObject::Find("ExitConfirmDialog")) {
      if (auto* confirm = dialog->GetComponent<ConfirmDialog>()) confirm->Show();
    }
    return;
  }
  StartCoroutine("LoadSceneAsync");
}

Routine EscapeEvent::LoadSceneAsync() {
  if (sceneName.empty()) co_return;
  auto operation = SceneManager::LoadSceneAsync(sceneName);
  // A null operation ends the routine; otherwise it yields until the load is done.
  if (!operation) co_return;
  while (!operation->isDone()) co_await nullptr;
}
