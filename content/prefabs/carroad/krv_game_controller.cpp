/*
 * Assembles the whole car road interface under one root. The controller is created first, because
 * the buttons call its methods and its fields receive each screen and label as it is built. Every
 * screen is a full-size layer, so the controller can address a whole screen through one transform.
 * No screen is hidden here.
 */
#include "content/prefabs/canvas_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_label.h"
#include "minigames/carroad/krv_game_controller.h"
#include "minigames/carroad/krv_helpers.h"

#include <string>

namespace {

// The centre is half the full size, so a layer placed there covers the screen and its children
// count from the middle: x from -240 to 240, y from -400 to 400.
constexpr Vector2 kCentre{240.0f, 400.0f};
constexpr Vector2 kFull{480.0f, 800.0f};

GameObject* Layer(const std::string& name, Transform* parent) { return CanvasElement(name, parent, kCentre, kFull); }

// A widget-kit label on a canvas rectangle, unlike CanvasLabel, which has no rectangle. It shows
// "0" until a value is set.
UILabel* Label(const std::string& name, Transform* parent, Vector2 at) {
  auto* label = CanvasElement(name, parent, at, {140.0f, 60.0f})->AddComponent<UILabel>();
  label->SetText("0");
  return label;
}

// A canvas button already wired to a method without arguments. The target is kept for later
// presses, so it has to live as long as the button; here it is the controller on the root.
template <class C>
Button* Control(const std::string& name, Transform* parent, Vector2 at, Vector2 size, const std::string& text,
                C* target, void (C::*method)(), Color color = Color::white()) {
  Button* b = CanvasButton(name, parent, at, size, text, color);
  b->AddListener(target, method);
  return b;
}

// The car road's controller with the audio source every sound plays on, and the game's screens: the
// in-game controls and labels, the start and pause screen, the game over, the continue offer and the
// level-up message.
GameObject* BuildKRVGameController() {
  GameObject* root = GameObject::Create("KRVGameController");
  root->SetTag("GameController");
  root->AddComponent<Canvas>();
  auto* game = root->AddComponent<KRVGameController>();
  auto* audio = root->AddComponent<AudioSource>();
  // This source is shared by all sounds of the game, so it must not start by itself when the
  // object appears.
  audio->SetPlayOnAwake(false);
  game->mainMenuLevelName = "SelectLittleGameScene";
  game->levelUpMessages = {"FASTER!", "SPEED UP!", "KEEP GOING!"};
  Transform* r = root->transform();
  // White with zero alpha: a button in this colour takes presses without being seen.
  const Color clear(1.0f, 1.0f, 1.0f, 0.0f);

  GameObject* play = Layer("gameCanvas", r);
  game->gameCanvas = play->transform();
  // The whole screen is the steering button. Pause is added after it, so that it lies on top and
  // gets its own presses; in the reverse order the steering button would cover it.
  Control("TurnPlayer", play->transform(), Vector2::zero(), kFull, "", game, &KRVGameController::TurnPlayer, clear);
  // At x = 190 and 80 wide, it spans 150 to 230, leaving 10 pixels to the screen's right edge at
  // 240.
  Control("Pause", play->transform(), {190.0f, 350.0f}, {80.0f, 80.0f}, "II", game, &KRVGameController::Pause);

  GameObject* labels = Layer("canvesgame", r);
  game->canvesgame = labels->transform();
  game->label_score = Label("label_score", labels->transform(), {-150.0f, 350.0f});
  game->label_bestscore = Label("label_bestscore", labels->transform(), {0.0f, 350.0f});
  game->label_coin = Label("label_coin", labels->transform(), {-150.0f, 290.0f});

  GameObject* pause = Layer("pauseCanvas", r);
  game->pauseCanvas = pause->transform();
  Control("Unpause", pause->transform(), Vector2::zero(), kFull, "", game, &KRVGameController::Unpause, clear);
  CanvasText("KRVTextByPlatform", pause->transform(), {0.0f, 0.0f}, {440.0f, 80.0f}, "PRESS SPACE TO START", 40)
      ->gameObject()->AddComponent<Korvale::KRVTextByPlatform>();
  // This button is made without Control, because its listener is a component on the button's own
  // object, which does not exist until the button does.
  Button* sound = CanvasButton("KRVToggleSound", pause->transform(), {190.0f, 350.0f}, {80.0f, 80.0f}, "S");
  auto* toggle = sound->gameObject()->AddComponent<Korvale::KRVToggleSound>();
  // The root is passed because the audio source sits there.
  toggle->soundObject = r;
  sound->AddListener(toggle, &Korvale::KRVToggleSound::ToggleSound);

  GameObject* over = Layer("gameOverCanvas", r);
  game->gameOverCanvas = over->transform();
  // The alpha of 0.8 darkens the game behind the panel but lets it show through.
  over->AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.15f, 0.8f);
  game->youscore = Label("youscore", over->transform(), {0.0f, 150.0f});
  game->youcoin = Label("youcoin", over->transform(), {0.0f, 80.0f});
  Control("GameMainRestart", over->transform(), {0.0f, -60.0f}, {260.0f, 90.0f}, "Again", game,
          &KRVGameController::GameMainRestart);
  Control("BackTOSelectGameScene", over->transform(), {0.0f, -180.0f}, {260.0f, 90.0f}, "Back", game,
          &KRVGameController::BackTOSelectGameScene);

  GameObject* ads = Layer("adsCanvase", r);
  game->adsCanvase = ads->transform();
  ads->AddComponent<Image>()->color = Color(0.1f, 0.1f, 0.15f, 0.8f);
  Control("ShowRewardedAd", ads->transform(), {0.0f, 40.0f}, {300.0f, 100.0f}, "Continue", game,
          &KRVGameController::ShowRewardedAd);
  Control("VedioAdsClose", ads->transform(), {0.0f, -100.0f}, {300.0f, 90.0f}, "No thanks", game,
          &KRVGameController::VedioAdsClose);

  // The message has plain transforms instead of canvas rectangles down to its text. The one-second
  // clip sits on the outer object and does not loop, and the text starts empty, apart from the
  // phrases listed in levelUpMessages.
  GameObject* message = GameObject::Create("messageObject");
  message->transform()->SetParent(r, false);
  message->AddComponent<Animation>()->AddClip({"LevelUp", 1.0f, false});
  GameObject* base = GameObject::Create("Base");
  base->transform()->SetParent(message->transform(), false);
  CanvasText("Text", base->transform(), Vector2::zero(), {300.0f, 80.0f}, "", 48);
  game->messageObject = message->transform();
  return root;
}

}  // namespace

void RegisterKRVGameControllerPrefab() { Prefab::Register("KRVGameController", BuildKRVGameController); }
