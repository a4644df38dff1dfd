/*
 * Loads the main scene; LoadMainScene is registered under the name Start passes to Invoke.
 */
#include "minigames/drawline/logo.h"

#include "engine/core/method_table.h"
#include "engine/scene/scene_manager.h"

void Logo::RegisterMethods(MethodTable& table) { table.Add("LoadMainScene", &Logo::LoadMainScene); }

void Logo::LoadMainScene() { SceneManager::LoadScene("Main"); }
