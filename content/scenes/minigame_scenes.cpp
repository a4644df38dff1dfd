#include "content/scenes/minigame_scenes.h"

#include "content/audio/guitar_songs.h"

#include "engine/canvas/button.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_manager.h"
#include "minigames/carroad/krv_game_controller.h"
#include "minigames/carroad/krv_types.h"
#include "minigames/g2048/game.h"
#include "minigames/guitar/guitar_gameplay.h"
#include "minigames/math/game_math_controller.h"
#include "minigames/memory/game_memeoy_controller.h"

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

// The car road: the car heading +z on the starting piece at the origin, the camera above it, the ground,
// and the controller with the road's templates, one item and two decorations.
void BuildGameCar() {
  Transform* camera = Instantiate(Prefab("Main Camera"))->transform();
  Transform* ground = Instantiate(Prefab("groundObject"))->transform();
  Transform* start = Instantiate(Prefab("RoadStraight"))->transform();
  Transform* car = Instantiate(Prefab("KRVPlayer"))->transform();
  auto* game = Instantiate(Prefab("KRVGameController"))->GetComponent<KRVGameController>();
  game->cameraObject = camera;
  game->groundObject = ground;
  game->nextRoadSection = start;
  game->playerObjects = {car};
  game->roadStraight = Prefab("RoadStraight");
  game->roadTurn = Prefab("RoadTurn");
  game->itemDrops = {Korvale::Types::ItemDrop{Prefab("RoadCoin"), 1}};
  game->groundDetails = {Prefab("Tree"), Prefab("Rock")};
}

// The memory table: camera, "Table", and the controller with one back of 100 x 140 pixels, the faces
// "face1" to "face7" and the shadow, one pixel to a unit.
void BuildGameMemory() {
  Instantiate(Prefab("MemoryCamera"));
  Instantiate(Prefab("Table"));
  auto* game = Instantiate(Prefab("GameMemeoyController"))->GetComponent<GameMemeoyController>();
  game->spriteCardsBack = {Sprite::Create("back", Rect(0, 0, 100, 140), 1.0f)};
  for (int i = 1; i <= 7; ++i)
    game->spriteCardsFront.push_back(Sprite::Create("face" + std::to_string(i), Rect(0, 0, 100, 140), 1.0f));
  game->spriteCardShadow = Sprite::Create("shadow", Rect(0, 0, 100, 140), 1.0f);
}

// The guitar: the camera down the neck, the strings, and the game with the one song "Practice".
void BuildMusicGame() {
  Instantiate(Prefab("GuitarCamera"));
  Instantiate(Prefab("Guitar"));
  auto* game = Instantiate(Prefab("GuitarGameplay"))->GetComponent<GuitarGameplay>();
  game->Playlist = {MakePracticeSong()};
}

}  // namespace

void RegisterMiniGameScenes() {
  SceneManager::Register("SelectLittleGameScene", BuildSelectLittleGameScene);
  SceneManager::Register("Game2048", BuildGame2048);
  SceneManager::Register("GameMath", BuildGameMath);
  SceneManager::Register("GameCar", BuildGameCar);
  SceneManager::Register("GameMemory", BuildGameMemory);
  SceneManager::Register("MusicGame", BuildMusicGame);
}
