#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "minigames/little_game_exit.h"

#include <functional>
#include <string>
#include <vector>

class GameObject;
class Slider;
class Text;

// The math quiz of "GameMath": a sum and four answer buttons against a draining time bar. A right answer
// refills some of the bar, scores 10 points per level and wins a coin; the level rises at fixed scores.
// The run's coins are paid when the bar runs out; the best score is stored as "bestScore".
class GameMathController : public Behaviour {
 public:
  static constexpr float kBarSeconds = 10.0f;
  static constexpr float kTickMargin = 0.06f;
  static constexpr float kMinAnswerGap = 0.2f;
  static constexpr float kWrongCost = 0.075f;

  Handle<GameObject> menuWindow, gameWindow, failWindow;
  Handle<Slider> slider;
  Handle<Text> scoreValue, coinValue, bestScoreValue;
  Handle<Text> ResultScoreValue, ResultCoinValue;
  std::vector<Color> randomColors;
  Handle<Text> expression;
  std::vector<Handle<Text>> answers;
  int currentLevel = 1;
  int score = 0;
  int coin = 0;
  std::vector<float> tempAnswers;
  int trueID = 0;
  int bestScore = 0;
  bool isPlaying = false;
  bool inMenu = true;
  float timer = 1.0f;
  float lastTime = 0.0f;
  bool is_ads_show = true;

  // A uniform whole number from min to max, both included. Random by default; tests script it.
  std::function<int(int min, int max)> randomInt;

  GameMathController();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void StartPlay();
  void CheckAnswer(int asnwerID);
  void gotoMenu();
  void BackTOSelectGameScene();
  void goToUrl(const std::string& url);
  void AdsCall();
  void ExitLittleGame();
  void EarnCoin();
  void GameOver();
  void Generate();

  static int GetFontSize(const std::string& answer);
  // The score at which level L ends.
  static int LevelThreshold(int level);
  // A whole number as the quiz writes it: no decimal point.
  static std::string Format(float value);

 private:
  void gotRight();
  void gotWrong();
  void levelUp();
  void ChangeColors();
  void SetAnswer(int index, float value);
  void ShowWindows(bool menu, bool game, bool fail);
  float Bar() const;
  void SetBar(float value);

  LittleGameExit exit_;
};
