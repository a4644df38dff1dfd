#pragma once

#include "engine/ads/video_ad_listener.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite.h"
#include "engine/time/routine.h"
#include "minigames/little_game_exit.h"

#include <array>
#include <memory>
#include <vector>

class GameObject;
class Transform;
class UILabel;
class UIProgressBar;

// The memory cards of "GameMemory": pairs dealt face down, two uncovered per try on a budget of two
// tries per pair. A solved deck scores, adds coins and deals the next one (a pair more after every third
// deck, up to seven); when the tries run out the coins are paid and a continue is offered for a video.
class GameMemeoyController : public Behaviour, public VideoAdListener {
 public:
  std::vector<std::shared_ptr<Sprite>> spriteCardsBack;
  std::vector<std::shared_ptr<Sprite>> spriteCardsFront;
  std::shared_ptr<Sprite> spriteCardShadow;
  float uncoverTime = 4.0f;
  float dealTime = 4.0f;
  float checkPairTime = 0.5f;
  int cardsPadding = 4;
  int pairCount = 2;
  bool shadow = true;
  float shadowOffsetX = 4.0f, shadowOffsetY = -4.0f;
  float shadOffsetX = 0.0f, shadOffsetY = 0.0f;
  int chosenCardsBack = 0;
  std::vector<int> chosenCardsFront;
  Vector3 dealingStartPosition{-12800.0f, -12800.0f, -8.0f};
  int uncoveredCards = 0;
  std::array<Handle<Transform>, 2> selectedCards;
  bool isTouching = false, isUncovering = false, isDealing = false;
  std::shared_ptr<AudioClip> soundDealCard, soundUncoverCard, soundFoundPair, soundNoPair;
  Handle<UILabel> label_socre, label_bestscore, label_coin, label_step;
  Handle<UIProgressBar> slider_step;
  Handle<GameObject> gamemain, gameover, gameads;
  int coin = 0;
  int score = 0;
  int bestscore = 0;
  int step = 0;
  int maxstep = 0;
  bool is_ads_show = true;
  int level_add = 0;
  bool is_gameover = false;
  Handle<UILabel> label_youscore, label_youcoin;
  bool ShowReward = false;

  // The objects a deck is made of.
  Prefab deckParentPrefab{"DeckParent"}, tempPrefab{"Temp"}, cardPrefab{"Card"}, destinationPrefab{"Destination"},
      shadowPrefab{"CardShadow"};

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void InitData();
  void RestartGame();
  void CreateDeck();
  void DealCards();
  void UncoverCard(Transform* card);
  bool IsSolved() const;
  void GameOver();
  void ShowRewardedAd();
  void RewardContinueGame();
  void CloseGameAds();
  void BackTOSelectGameScene();
  void AdsCall();
  void ExitLittleGame();
  void EarnCoin();
  static Vector2 LineIntersectionPoint(Vector2 ps1, Vector2 pe1, Vector2 ps2, Vector2 pe2);

  void OnVideoAdReady(const std::string&) override {}
  void OnVideoAdError(const std::string&) override {}
  void OnVideoAdStarted(const std::string&) override {}
  void OnVideoAdFinished(const std::string& placementId, VideoAdResult result) override;

  // Coins already paid into the purse in this game.
  int paidCoin() const { return paidCoin_; }

 private:
  Routine DealRoutine();
  Routine uncoverCard(Handle<Transform> card, bool uncover);
  void TryTap();
  void Play(const std::shared_ptr<AudioClip>& clip);
  void RefreshStep();
  void SetLabel(const Handle<UILabel>& label, int value);
  void ShowPanels(bool main, bool over, bool ads);

  LittleGameExit exit_;
  int paidCoin_ = 0;
};
