#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "minigames/little_game_exit.h"

#include <memory>
#include <string>
#include <vector>

class Ball;
class Block;
class GameObject;
class UILabel;

enum class GameState { NotStarted = 0, Playing = 1, Completed = 2, Failed = 3 };

// The breakout game of "GameBreakout": waits for the first tap off the widgets to launch the balls, keeps the
// score with its combo, and ends in a win (every block gone; the coins are paid) or a failure (no ball left).
class GameBreakManager : public Behaviour {
 public:
  static inline StaticValue<Handle<GameBreakManager>> instance;
  // The combo: a block has been hit since the last reset, and how many.
  static inline StaticValue<bool> is_touched{false};
  static inline StaticValue<int> touch_count{0};
  static constexpr const char* kBestScoreKey = "GameBreakBestScore";

  Handle<UILabel> FeedbackText;
  std::string GameNotStartedText = "Tap to start";
  std::string GameCompletedText = "Well done!";
  std::string GameFailedText = "Game over";
  std::shared_ptr<AudioClip> StartSound, FailedSound;
  Handle<GameObject> _objwin, _objfailue, _objmain;
  Handle<UILabel> label_score, label_best_score, label_coin;
  Handle<UILabel> win_you_score, win_you_coin;
  Handle<UILabel> failue_you_score;
  int coin = 0;
  int score = 0;
  int best_score = 0;

  static void RegisterMethods(MethodTable& table);

  GameState currentState() const { return currentState_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SwitchTo(GameState newState);
  void SetScore(int num);
  void SetCoin(int num);
  void BackTOSelectGameScene();
  void Restart();

 private:
  void AdsCall();
  void SetFeedbackText(const std::string& text);
  Routine RestartAfter(float seconds);
  void Play(const std::shared_ptr<AudioClip>& clip);

  GameState currentState_ = GameState::NotStarted;
  std::vector<Handle<Block>> allBlocks;
  std::vector<Handle<Ball>> allBalls;
  LittleGameExit exit_;
};
