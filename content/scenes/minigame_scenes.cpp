#include "content/scenes/minigame_scenes.h"

#include "engine/canvas/button.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/scene/scene_manager.h"
#include "minigames/g2048/game.h"
#include "minigames/math/game_math_controller.h"

#include <string>

const char* const kMoreGamesUrl = "https://cathome.invalid/more-games";

namespace {

void BuildSelectLittleGameScene() { Instantiate(Prefab("UIPanelPlayGame")); }

void BuildGame2048() {
  auto* game = Instantiate(Prefab("Game"))->GetComponent<Game>();
  game->slider = Prefab("Tile2048");
  game->cell = Prefab("Cell2048");
}

void BuildGameMath() {
  GameObject* root = Instantiate(Prefab("GameMathController"));
  auto* quiz = root->GetComponent<GameMathController>();
  if (Transform* more = root->transform()->Find("menuWindow/goToUrl"))
    more->gameObject()->GetComponent<Button>()->AddListener(quiz, &GameMathController::goToUrl,
                                                            std::string(kMoreGamesUrl));
}

}  // namespace

void RegisterMiniGameScenes() {
  SceneManager::Register("SelectLittleGameScene", BuildSelectLittleGameScene);
  SceneManager::Register("Game2048", BuildGame2048);
  SceneManager::Register("GameMath", BuildGameMath);
}
