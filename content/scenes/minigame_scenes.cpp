#include "content/scenes/minigame_scenes.h"

#include "content/audio/guitar_songs.h"

#include "engine/canvas/button.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/ui_label.h"
#include "minigames/breakout/block.h"
#include "minigames/carroad/krv_game_controller.h"
#include "minigames/carroad/krv_types.h"
#include "minigames/drawline/game_manager.h"
#include "minigames/drawline/ui_events.h"
#include "minigames/g2048/game.h"
#include "minigames/guitar/guitar_gameplay.h"
#include "minigames/jump/camera_controller.h"
#include "minigames/jump/first_plane_controller.h"
#include "minigames/jump/game_jump_manager.h"
#include "minigames/jump/player_controller.h"
#include "minigames/jump/ui_manager.h"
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

// The draw-line level: the missions, the clock, the sound sources, the fade, the board with its pivots and
// parents, the camera, then the controller, its game-over panel and the refresh button on its canvas.
void BuildGameDrawLine() {
  GameObject* missions = Instantiate(Prefab("obj_value"));
  for (const char* name : {"Time", "AudioSources", "BlackArea", "Grid", "GridLines", "GameScene"})
    Instantiate(Prefab(name));
  GameObject* root = Instantiate(Prefab("GameManager"));
  auto* game = root->GetComponent<GameManager>();
  game->obj_value = missions;
  Transform* canvas = root->transform()->Find("UIEvents");
  auto* events = canvas->gameObject()->GetComponent<UIEvents>();

  GameObject* over = Instantiate(Prefab("over_obj"));
  over->transform()->SetParent(canvas, false);
  game->over_obj = over;
  game->coin_over = over->transform()->Find("coin_over")->gameObject()->GetComponent<UILabel>();
  over->transform()->Find("LoadGameScene")->gameObject()->GetComponent<Button>()->AddListener(
      events, &UIEvents::LoadGameScene);
  over->transform()->Find("BackTOSelectGameScene")->gameObject()->GetComponent<Button>()->AddListener(
      events, &UIEvents::BackTOSelectGameScene);

  GameObject* refresh = Instantiate(Prefab("RefreshGrid"));
  refresh->transform()->SetParent(canvas, false);
  refresh->GetComponent<Button>()->AddListener(game, &GameManager::RefreshGrid);
}

// The managers the jump game and its character screen share; a later copy of each goes at once.
void BuildTarvelManagers() {
  Instantiate(Prefab("ScoreManager"));
  Instantiate(Prefab("CoinManager"));
  Instantiate(Prefab("SoundManager"));
}

// The widgets stand just in front of the widget camera, far behind the rows, so neither the player nor the
// landing ray ever meets their colliders.
constexpr float kJumpScreensZ = -990.0f;

// The jump game: the camera behind the player, the widget camera, the start plane at the origin with the
// player above it, the screens and the manager; the row, plane and gold templates stand inactive.
void BuildGameJump() {
  BuildTarvelManagers();
  auto* camera = Instantiate(Prefab("CameraController"))->GetComponent<CameraController>();
  Instantiate(Prefab("UI Root"));
  auto* first = Instantiate(Prefab("FirstPlaneController"))->GetComponent<FirstPlaneController>();
  auto* player = Instantiate(Prefab("PlayerController"))->GetComponent<PlayerController>();
  auto* ui = Instantiate(Prefab("UIManager"), Vector3(0.0f, 0.0f, kJumpScreensZ), Quaternion::identity(), nullptr)
                 ->GetComponent<UIManager>();
  auto* manager = Instantiate(Prefab("GameJumpManager"))->GetComponent<GameJumpManager>();
  for (const char* name : {"Row", "PlaneOne", "PlaneTwo", "PlaneThree", "GoldPickup"})
    Instantiate(Prefab(name))->SetActive(false);
  manager->playerController = player;
  manager->uiManager = ui;
  manager->firstPlane = first->transform();
  player->gameManager = manager;
  ui->gameManager = manager;
  first->playerController = player;
  camera->parentPlayer = player->transform();
  camera->gameManager = manager;
}

// The character screen: its camera, the kept character list, the carousel and the shared managers.
void BuildJumpCharacterScene() {
  BuildTarvelManagers();
  Instantiate(Prefab("CharacterCamera"));
  Instantiate(Prefab("CharacterManager"));
  Instantiate(Prefab("CharacterScroller"));
}

// The breakout field: the camera above it, the walls and "Bottom", the paddle at (0, 0, -16), one ball at
// (0, 0, -14), and the blocks "Block-C-R" for columns C 1 to 9 at x = -16 to 16 and rows R 1 to 4 at z = 4 to 10.
// Column 5 holds plain blocks that vanish after their hit (so a ball sent straight up meets only those);
// elsewhere some blocks drop a power-up and the others fall away. The controller's screen stands in front of
// the UI camera; the backdrop lies below the field.
void BuildGameBreakout() {
  Instantiate(Prefab("BreakoutCamera"));
  Instantiate(Prefab("BreakoutBackdrop"));
  Instantiate(Prefab("BreakoutWalls"));
  Instantiate(Prefab("Paddle"), Vector3(0.0f, 0.0f, -16.0f), Quaternion::identity(), nullptr);
  Instantiate(Prefab("Ball"), Vector3(0.0f, 0.0f, -14.0f), Quaternion::identity(), nullptr);
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 4; ++r) {
      const char* kind = "Block";
      if (c != 5 && r == 2 && (c == 2 || c == 8)) kind = "BlockDropSize";
      if (c != 5 && r == 3 && (c == 3 || c == 7)) kind = "BlockDropSlow";
      if (c != 5 && r == 4 && (c == 1 || c == 9)) kind = "BlockDropBall";
      const Vector3 at(-20.0f + 4.0f * static_cast<float>(c), 0.0f, 2.0f + 2.0f * static_cast<float>(r));
      GameObject* block = Instantiate(Prefab(kind), at, Quaternion::identity(), nullptr);
      block->SetName("Block-" + std::to_string(c) + "-" + std::to_string(r));
      if (c == 5) block->GetComponent<Block>()->FallDown = false;
    }
  }
  Transform* ui = Instantiate(Prefab("UI Root"))->transform();
  Instantiate(Prefab("GameBreakManager"), ui->position() + Vector3(0.0f, 0.0f, 1.0f), Quaternion::identity(), ui);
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
  SceneManager::Register("GameDrawLine", BuildGameDrawLine);
  SceneManager::Register("GameJump", BuildGameJump);
  SceneManager::Register("JumpCharacterScene", BuildJumpCharacterScene);
  SceneManager::Register("GameBreakout", BuildGameBreakout);
  SceneManager::Register("MusicGame", BuildMusicGame);
}
