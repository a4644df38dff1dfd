#pragma once

#include "engine/ads/video_ad_listener.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/math/vector2.h"
#include "minigames/carroad/krv_types.h"
#include "minigames/little_game_exit.h"

#include <memory>
#include <string>
#include <vector>

class GameObject;
class Transform;
class UILabel;

// The car road game of "GameCar": builds the road ahead of the self-driving car, turns it on the turn
// button, counts score and coins from the items, speeds the game up every `levelUpEveryScore` points and
// runs the game over, the continue after a rewarded video and the way out.
class KRVGameController : public Behaviour, public VideoAdListener {
 public:
  static constexpr float kGrowDistance = 10.0f;
  static constexpr float kGroundScroll = -0.4f;

  Handle<Transform> cameraObject;
  std::vector<Handle<Transform>> playerObjects;
  int currentPlayer = 0;
  std::string turnButton = "Submit";
  Handle<Transform> groundObject;
  std::vector<Prefab> groundDetails;
  float detailsOffset = 4.0f;
  Handle<Transform> nextRoadSection;
  float turnDirection = 0.0f;
  std::vector<float> turnDirections{0.0f, 90.0f};
  int turnDirectionIndex = 0;
  float roadDirection = 0.0f;
  bool previousWasATurn = false;
  int defaultRoadSize = 2;
  Prefab roadStraight;
  Prefab roadTurn;
  Vector2 roadSectionLength{0.0f, 5.0f};
  int precreateRoads = 20;
  std::vector<Korvale::Types::ItemDrop> itemDrops;
  std::vector<Prefab> itemDropList;
  float itemDropOffset = 0.5f;
  int score = 0;
  int highScore = 0;
  int coin = 0;
  float gameSpeed = 1.0f;
  int levelUpEveryScore = 500;
  int increaseCount = 0;
  float levelUpSpeedIncrease = 0.1f;
  std::vector<std::string> levelUpMessages;
  Handle<Transform> messageObject;
  Handle<Transform> gameCanvas, canvesgame;
  Handle<Transform> pauseCanvas;
  Handle<Transform> gameOverCanvas;
  Handle<Transform> adsCanvase;
  bool isGameOver = false;
  std::string mainMenuLevelName = "MainMenu";
  std::shared_ptr<AudioClip> soundLevelUp, soundGameOver;
  std::string soundSourceTag = "GameController";
  std::string confirmButton = "Submit";
  std::string pauseButton = "Cancel";
  bool isPaused = false;
  bool gameStart = false;
  Handle<UILabel> label_score, label_bestscore, label_coin;
  Handle<UILabel> youscore, youcoin;
  bool ShowAdsVideo = false;

  static void RegisterMethods(MethodTable& table);
  // The preferences key of the best score: the active scene's name and "_HighScore".
  static std::string HighScoreKey();
  // The length of a straight run from a uniform draw between the bounds: rounded, a half to the even one.
  static int RunLength(float draw);

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void ChangeScore(int changeValue);
  void LevelUp();
  void LevelUpEffect();
  void SetPlayer(int playerNumber);
  void createSection(int sectionCount);
  void Pause();
  void Unpause();
  void TurnPlayer();
  void GameOver(float delay);
  void GameMainOver();
  void BackTOSelectGameScene();
  void ExitLittleGame();
  void AdsCall();
  void EarnCoin();
  void Restart();
  void GameMainRestart();
  void MainMenu();
  void ShowRewardedAd();
  void RewardResumeGame();
  void VedioAdsClose();

  void OnVideoAdReady(const std::string&) override {}
  void OnVideoAdError(const std::string&) override {}
  void OnVideoAdStarted(const std::string&) override {}
  void OnVideoAdFinished(const std::string& placementId, VideoAdResult showResult) override;

 private:
  Routine GameOverRoutine(float delay);
  Transform* ActivePlayer() const;
  void ShowLabels();
  void SpeedLevel();
  void AdvanceHeading();
  void PlaySound(const std::shared_ptr<AudioClip>& clip) const;

  LittleGameExit exit_;
};
