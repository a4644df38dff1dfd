/*
 * Runs a timed arithmetic game: StartPlay resets the round, Generate puts up a question with
 * shuffled answers, and CheckAnswer passes the chosen index to gotRight or gotWrong. The slider is
 * the clock: Update drains it, answers move it, and an empty bar leads to GameOver, which pays the
 * coins. trueID links a question to its check, so Generate must run before an answer is judged.
 * Leaving goes through exit_, which may put an interstitial before the scene change.
 */
#include "minigames/math/game_math_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/slider.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/prefs/player_prefs.h"
#include "engine/random/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "core/scene_status_controller.h"
#include "minigames/math/sound_controller.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kBestKey = "bestScore";

void SetText(const Handle<Text>& text, int value) {
  if (Text* t = text.get()) t->SetText(std::to_string(value));
}

SoundController* Sounds() { return SoundController::sound->get(); }

}  // namespace

GameMathController::GameMathController() {
  // Both ends are inclusive here, while Random::Range leaves out its upper end, hence the + 1.
  randomInt = [](int min, int max) { return Random::Range(min, max + 1); };
}

void GameMathController::ShowWindows(bool menu, bool game, bool fail) {
  if (GameObject* w = menuWindow.get()) w->SetActive(menu);
  if (GameObject* w = gameWindow.get()) w->SetActive(game);
  if (GameObject* w = failWindow.get()) w->SetActive(fail);
}

float GameMathController::Bar() const {
  const Slider* s = slider.get();
  return s ? s->value() : 0.0f;
}

void GameMathController::SetBar(float value) {
  if (Slider* s = slider.get()) s->SetValue(value);
}

void GameMathController::Start() { ShowWindows(true, false, false); }

void GameMathController::OnDestroy() { exit_.Release(this, &GameMathController::AdsCall); }

void GameMathController::Update() {
  if (isPlaying) {
    // A full bar is 1, so without any answers it lasts kBarSeconds.
    SetBar(Bar() - Time::deltaTime() / kBarSeconds);
    if (Bar() <= 0.0f) GameOver();
    timer += Time::deltaTime();
    // The gap between ticks shrinks with the bar: at 0.5 it is half a second plus the margin, so
    // ticking speeds up as time runs out.
    if (timer > Bar() + kTickMargin) {
      if (AudioSource* tick = GetComponent<AudioSource>()) tick->Play();
      timer = 0.0f;
    }
  }
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // inMenu stays false on the fail panel too, so Escape there goes to the menu first and only a
    // second press leaves.
    if (inMenu) BackTOSelectGameScene();
    else gotoMenu();
  }
}

void GameMathController::StartPlay() {
  ShowWindows(false, true, false);
  isPlaying = true;
  inMenu = false;
  SetBar(1.0f);
  score = 0;
  currentLevel = 1;
  bestScore = PlayerPrefs::GetInt(kBestKey, 0);
  coin = 0;
  SetText(scoreValue, score);
  SetText(bestScoreValue, bestScore);
  SetText(coinValue, coin);
  Generate();
}

// A round abandoned this way pays nothing, since EarnCoin is called only from GameOver.
void GameMathController::gotoMenu() {
  isPlaying = false;
  inMenu = true;
  ShowWindows(true, false, false);
}

void GameMathController::GameOver() {
  if (GameObject* w = gameWindow.get()) w->SetActive(false);
  if (GameObject* w = failWindow.get()) w->SetActive(true);
  // Stops Update from draining the bar and ending the round again, so its coins are paid once.
  isPlaying = false;
  SetText(ResultScoreValue, score);
  SetText(ResultCoinValue, coin);
  EarnCoin();
  if (SoundController* s = Sounds()) s->playGameOver();
}

void GameMathController::EarnCoin() {
  if (SceneStatusController* s = SceneStatusController::GetSingleton()) s->ChangeCurrentCoin(coin);
}

std::string GameMathController::Format(float value) {
  // Whole numbers are written without decimals, 12 rather than 12.000000; the size limit keeps the
  // cast within range.
  if (std::isfinite(value) && std::fabs(value) < 1e9f && value == std::trunc(value))
    return std::to_string(static_cast<long long>(value));
  return std::to_string(value);
}

int GameMathController::GetFontSize(const std::string& answer) {
  // Counts characters, so a minus sign takes part: "-12" gets 140.
  switch (answer.size()) {
    case 1: return 210;
    case 2: return 200;
    case 3: return 140;
    case 4: return 100;
    default: return 75;
  }
}

// The total score at which a level is left. From level 4 the formula applies: 4 * 2 * 100 = 800,
// then 5 * 3 * 100 = 1500.
int GameMathController::LevelThreshold(int level) {
  switch (level) {
    case 1: return 50;
    case 2: return 300;
    case 3: return 500;
    default: return level * (level - 2) * 100;
  }
}

void GameMathController::SetAnswer(int index, float value) {
  if (index < 0 || index >= static_cast<int>(answers.size())) return;
  if (Text* t = answers[static_cast<std::size_t>(index)].get()) {
    const std::string written = Format(value);
    t->SetText(written);
    t->SetFontSize(GetFontSize(written));
  }
}

void GameMathController::Generate() {
  const int L = currentLevel;
  tempAnswers.clear();
  // Level 1 only adds: its first number can be 0, for which subtraction would draw from the empty
  // range 1 to 0.
  const int operation = L == 1 ? 1 : randomInt(1, 4);
  // The range moves up by five a level: 0 to 9 at level 1, 5 to 14 at level 2.
  const float P = static_cast<float>(randomInt(5 * L - 5, 5 * L + 4));
  float first = P, Q = 0.0f, R = 0.0f;
  const char* sign = "+";
  auto has = [this](float v) { return std::find(tempAnswers.begin(), tempAnswers.end(), v) != tempAnswers.end(); };
  switch (operation) {
    case 2:
      sign = "-";
      Q = static_cast<float>(randomInt(1, static_cast<int>(P)));
      R = P - Q;
      tempAnswers = {R, R + 1.0f, R - 1.0f, P + Q};
      break;
    case 3:
      sign = "\xC3\x97";  // ×
      Q = static_cast<float>(randomInt(1, 2 * L));
      R = P * Q;
      tempAnswers = {R, R + Q, R - 1.0f, R + 1.0f};
      break;
    case 4: {
      sign = "\xC3\xB7";  // ÷
      const float K = static_cast<float>(randomInt(1, 2 * L));
      Q = static_cast<float>(randomInt(1, 2 * L));
      // The dividend is built from quotient and divisor, so the result is always whole.
      first = K * Q;
      R = K;
      // The two replacements keep a wrong answer from equalling R. For 4 ÷ 2 = 2, 4 - 2 would be
      // right again, so 6 is offered; for 5 ÷ 1 = 5, 5 * 1 gives way to 10.
      tempAnswers = {R, first - Q == R ? first + Q : first - Q, R + 1.0f, first * Q == R ? 2.0f * R : first * Q};
      break;
    }
    default: {
      Q = static_cast<float>(randomInt(1, 5 * L + 4));
      R = P + Q;
      tempAnswers.push_back(R);
      const float difference = P - Q >= 0.0f ? P - Q : Q - P;
      // With P = 0 the difference equals R, so 2R stands in. For 0 + 1 the list becomes 1, 2, 3,
      // 0: R + 1 is already taken by 2R, so R + 2 is used.
      tempAnswers.push_back(Q - P == R ? 2.0f * R : difference);
      tempAnswers.push_back(has(R + 1.0f) ? R + 2.0f : R + 1.0f);
      tempAnswers.push_back(R - 1.0f);
      break;
    }
  }
  if (Text* e = expression.get()) e->SetText(Format(first) + sign + Format(Q));
  trueID = randomInt(0, 3);
  SetAnswer(trueID, R);
  // Each branch puts R into the list, so the search finds it; what remains are the three wrong
  // answers.
  tempAnswers.erase(std::find(tempAnswers.begin(), tempAnswers.end(), R));
  for (int i = 0; i < static_cast<int>(answers.size()); ++i) {
    if (i == trueID || tempAnswers.empty()) continue;
    const int pick = randomInt(0, static_cast<int>(tempAnswers.size()) - 1);
    SetAnswer(i, tempAnswers[static_cast<std::size_t>(pick)]);
    // A used answer is removed so that no entry is dealt to two places.
    tempAnswers.erase(tempAnswers.begin() + pick);
  }
  ChangeColors();
}

// Deals the colours in order to texts drawn at random from a copy of the list. The image coloured
// is on the text's parent, and a text without one still uses up its colour.
void GameMathController::ChangeColors() {
  std::vector<Handle<Text>> left = answers;
  for (std::size_t i = 0; !left.empty() && i < randomColors.size(); ++i) {
    const int pick = randomInt(0, static_cast<int>(left.size()) - 1);
    Text* t = left[static_cast<std::size_t>(pick)].get();
    left.erase(left.begin() + pick);
    Transform* parent = t ? t->transform()->parent() : nullptr;
    if (Image* image = parent ? parent->gameObject()->GetComponent<Image>() : nullptr) image->color = randomColors[i];
  }
}

void GameMathController::CheckAnswer(int asnwerID) {
  const float t = Time::time();
  // A right answer given too soon after the last one counts as wrong. Wrong answers restart the
  // gap too, so rapid tapping keeps failing.
  if (t - lastTime > kMinAnswerGap && asnwerID == trueID) gotRight();
  else gotWrong();
  lastTime = Time::time();
}

void GameMathController::gotRight() {
  const int L = currentLevel;
  // The refill shrinks with the level: 0.17 at level 1, 0.10 at level 11.
  SetBar(Bar() + 0.17f - 0.007f * static_cast<float>(L - 1));
  score += 10 * L;
  coin += 1;
  SetText(scoreValue, score);
  SetText(coinValue, coin);
  // Equalling the best counts as well, so from then on each right answer in the round stores it
  // and plays the sound.
  if (score >= bestScore) {
    bestScore = score;
    PlayerPrefs::SetInt(kBestKey, bestScore);
    if (SoundController* s = Sounds()) s->playbestScore();
    SetText(bestScoreValue, bestScore);
  }
  // Levelling comes before Generate, so the next question already uses the new level.
  if (score >= LevelThreshold(L)) levelUp();
  Generate();
}

void GameMathController::levelUp() {
  currentLevel += 1;
  if (SoundController* s = Sounds()) s->playlevelUp();
}

// The question stays up for another try; if the cost empties the bar, Update ends the round.
void GameMathController::gotWrong() {
  SetBar(Bar() - kWrongCost);
  if (SoundController* s = Sounds()) s->playWrong();
}

void GameMathController::BackTOSelectGameScene() {
  if (!exit_.First()) return;
  if (exit_.Offer(this, &GameMathController::AdsCall, is_ads_show)) {
    is_ads_show = false;
    return;
  }
  ExitLittleGame();
}

void GameMathController::AdsCall() {
  if (exit_.Closed(this, &GameMathController::AdsCall)) ExitLittleGame();
}

// Pays nothing, because GameOver has already paid for each finished round.
void GameMathController::ExitLittleGame() { SceneManager::LoadScene("SelectLittleGameScene"); }

void GameMathController::goToUrl(const std::string& url) { Application::OpenURL(url); }
