/*
 * Builds the whole math quiz as one object tree and registers it as "GameMathController". The root
 * carries the canvas, the quiz controller and the tick's audio source; a child carries the sound
 * controller with a source of its own. Three windows hang below the root, and their buttons call
 * the quiz or the sound controller directly. The builder also hands both controllers the widgets
 * and clips they work with, so the two components have to exist before the windows are made.
 */
#include "content/audio/math_sounds.h"
#include "content/prefabs/canvas_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/slider.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "minigames/math/game_math_controller.h"
#include "minigames/math/sound_controller.h"

#include <string>

namespace {

// The icon font's speaker glyph, shown while the sound is on.
constexpr const char* kSpeakerGlyph = "\xEF\x80\xA8";

// The position (240, 400) is half the size of 480 x 800, so a window fills a portrait area of that
// size. Children are placed from the window's middle: x runs from -240 to 240 and y from -400 to
// 400, with positive y upwards.
GameObject* Window(const std::string& name, Transform* parent, Color color) {
  GameObject* w = CanvasElement(name, parent, {240.0f, 400.0f}, {480.0f, 800.0f});
  w->AddComponent<Image>()->color = color;
  return w;
}

// The math quiz: the controller with its tick on the canvas root, the sound controller, and the menu,
// play and game-over screens.
GameObject* BuildGameMathController() {
  const MathSounds& sounds = GetMathSounds();
  GameObject* root = GameObject::Create("GameMathController");
  root->AddComponent<Canvas>();
  auto* quiz = root->AddComponent<GameMathController>();
  // This source keeps the tick as its set clip. The other quiz sounds go to the sound controller,
  // which has a separate source on its own child object.
  auto* tick = root->AddComponent<AudioSource>();
  tick->SetPlayOnAwake(false);
  tick->SetClip(sounds.tick);
  quiz->randomColors = {Color(0.95f, 0.45f, 0.4f), Color(0.4f, 0.75f, 0.95f), Color(0.55f, 0.85f, 0.45f),
                        Color(0.98f, 0.8f, 0.35f)};

  GameObject* soundGo = GameObject::Create("SoundController");
  soundGo->transform()->SetParent(root->transform(), false);
  soundGo->AddComponent<AudioSource>()->SetPlayOnAwake(false);
  auto* sound = soundGo->AddComponent<SoundController>();
  sound->wrong = sounds.wrong;
  sound->levelUp = sounds.levelUp;
  sound->bestScore = sounds.bestScore;
  sound->gameover = sounds.gameover;

  GameObject* menu = Window("menuWindow", root->transform(), Color(0.2f, 0.25f, 0.4f));
  CanvasText("Title", menu->transform(), {0.0f, 250.0f}, {440.0f, 120.0f}, "Math Quiz", 64, Color::white());
  CanvasButton("StartPlay", menu->transform(), {0.0f, 60.0f}, {260.0f, 100.0f}, "Play")
      ->AddListener(quiz, &GameMathController::StartPlay);
  CanvasButton("BackTOSelectGameScene", menu->transform(), {0.0f, -80.0f}, {260.0f, 100.0f}, "Back")
      ->AddListener(quiz, &GameMathController::BackTOSelectGameScene);
  CanvasButton("goToUrl", menu->transform(), {-120.0f, -250.0f}, {160.0f, 100.0f}, "More");
  Button* mute = CanvasButton("switchSound", menu->transform(), {120.0f, -250.0f}, {160.0f, 100.0f}, kSpeakerGlyph,
                              Color::white(), "soundIcon");
  mute->AddListener(sound, &SoundController::switchSound);
  // The sound controller gets the text inside the button, not the button itself, so it can change
  // the glyph that shows the sound's state.
  sound->soundIcon = mute->GetComponentInChildren<Text>();

  GameObject* play = Window("gameWindow", root->transform(), Color(0.96f, 0.96f, 0.92f));
  quiz->gameWindow = play;
  GameObject* bar = CanvasElement("slider", play->transform(), {0.0f, 340.0f}, {440.0f, 30.0f});
  bar->AddComponent<Image>()->color = Color(0.3f, 0.7f, 0.3f);
  quiz->slider = bar->AddComponent<Slider>();
  quiz->scoreValue = CanvasText("scoreValue", play->transform(), {-150.0f, 280.0f}, {140.0f, 60.0f}, "0", 40);
  quiz->coinValue = CanvasText("coinValue", play->transform(), {0.0f, 280.0f}, {140.0f, 60.0f}, "0", 40);
  quiz->bestScoreValue = CanvasText("bestScoreValue", play->transform(), {150.0f, 280.0f}, {140.0f, 60.0f}, "0", 40);
  quiz->expression = CanvasText("expression", play->transform(), {0.0f, 140.0f}, {440.0f, 160.0f}, "", 120);
  // The four answers form a 2 x 2 grid, filled row by row: i = 0 lands at (-115, -60), 1 at (115,
  // -60), 2 at (-115, -290) and 3 at (115, -290). The centres are 230 apart and the buttons 210
  // wide and high, which leaves a gap of 20 both ways.
  for (int i = 0; i < 4; ++i) {
    const float x = i % 2 == 0 ? -115.0f : 115.0f;
    const float y = i < 2 ? -60.0f : -290.0f;
    const std::string n = std::to_string(i);
    Button* answer = CanvasButton("Answer" + n, play->transform(), {x, y}, {210.0f, 210.0f}, "", Color::white(),
                                  "AnswerText" + n);
    // The index is bound to the button here, and the texts are appended in the same loop order, so
    // the number CheckAnswer receives also names the matching text in answers. Keep both in step
    // when changing the loop.
    answer->AddListener(quiz, &GameMathController::CheckAnswer, i);
    quiz->answers.emplace_back(answer->GetComponentInChildren<Text>());
  }
  CanvasButton("gotoMenu", play->transform(), {180.0f, 370.0f}, {100.0f, 50.0f}, "Menu")
      ->AddListener(quiz, &GameMathController::gotoMenu);

  GameObject* fail = Window("failWindow", root->transform(), Color(0.3f, 0.2f, 0.25f));
  CanvasText("Result", fail->transform(), {0.0f, 250.0f}, {440.0f, 100.0f}, "Time is up", 56, Color::white());
  quiz->ResultScoreValue =
      CanvasText("ResultScoreValue", fail->transform(), {0.0f, 120.0f}, {300.0f, 80.0f}, "0", 56, Color::white());
  quiz->ResultCoinValue =
      CanvasText("ResultCoinValue", fail->transform(), {0.0f, 20.0f}, {300.0f, 80.0f}, "0", 56, Color::white());
  // "Again" uses the same handler as the menu's "Play", so a repeated game starts through the same
  // call as the first.
  CanvasButton("StartPlay", fail->transform(), {0.0f, -120.0f}, {260.0f, 100.0f}, "Again")
      ->AddListener(quiz, &GameMathController::StartPlay);
  CanvasButton("gotoMenu", fail->transform(), {0.0f, -250.0f}, {260.0f, 100.0f}, "Menu")
      ->AddListener(quiz, &GameMathController::gotoMenu);

  quiz->menuWindow = menu;
  quiz->failWindow = fail;
  return root;
}

}  // namespace

void RegisterGameMathControllerPrefab() { Prefab::Register("GameMathController", BuildGameMathController); }
