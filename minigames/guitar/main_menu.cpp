/*
 * Switches the guitar scene's panels and leads out of the scene. The restart, both exits and the
 * menus' way home first ask exit_.First() and return when it refuses, so a visit ends by one
 * route. EndLittleGame may leave the rest of its exit to AdsCall, and Leave loads the selection
 * scene.
 */
#include "minigames/guitar/main_menu.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "minigames/guitar/guitar_gameplay.h"
#include "minigames/little_game_control.h"
#include "screens/mobile_ads_manager.h"

void MainMenu::RegisterMethods(MethodTable& t) {
  t.Add("PlayStartGame", &MainMenu::PlayStartGame);
  t.Add("ShowFinishMenu", &MainMenu::ShowFinishMenu);
  t.Add("RestartGame", &MainMenu::RestartGame);
  t.Add("EndLittleGame", &MainMenu::EndLittleGame);
  t.Add("AdsCall", &MainMenu::AdsCall);
  t.Add("ExitLittleGame", &MainMenu::ExitLittleGame);
  t.Add("SmartBanner", &MainMenu::SmartBanner);
}

void MainMenu::Start() {
  if (GameObject* p = play_panel.get()) p->SetActive(true);
}

void MainMenu::Update() {
  // GetKey is true on every frame the key is down, so this call repeats while it is held; the
  // latch in ExitLittleGame lets the first one through.
  if (Input::GetKey(KeyCode::Escape)) ExitLittleGame();
}

void MainMenu::OnDestroy() {
  exit_.Release(this, &MainMenu::AdsCall);
  if (MobileAdsManager* ads = MobileAdsManager::Instance->get()) ads->HideBannerAds();
}

// One song with one countdown: the first playlist entry.
void MainMenu::PlayStartGame() {
  GuitarGameplay* game = gameObject()->GetComponent<GuitarGameplay>();
  // The panel stays up when the song cannot start, so the player is not left on a neck without
  // notes.
  if (!game || !game->StartPlaying(0)) return;
  if (GameObject* p = play_panel.get()) p->SetActive(false);
}

void MainMenu::ShowFinishMenu() {
  if (GameObject* p = finished_panel.get()) p->SetActive(true);
}

void MainMenu::RestartGame() {
  if (!exit_.First()) return;
  SceneManager::LoadScene(kSceneName);
}

void MainMenu::EndLittleGame() {
  if (!exit_.First()) return;
  // When Offer returns true, AdsCall finishes the exit, so this method must not call Leave as
  // well. When it returns false, the scene changes at once.
  if (exit_.Offer(this, &MainMenu::AdsCall, is_ads_shaow)) {
    is_ads_shaow = false;
    return;
  }
  Leave();
}

void MainMenu::AdsCall() {
  if (exit_.Closed(this, &MainMenu::AdsCall)) Leave();
}

void MainMenu::ExitLittleGame() {
  if (!exit_.First()) return;
  Leave();
}

void MainMenu::ExitByLittleGameControl() {
  if (!exit_.First()) return;
  if (LittleGameControl* control = LittleGameControl::instance->get()) control->ExitLittleGame();
}

void MainMenu::Leave() { SceneManager::LoadScene("SelectLittleGameScene"); }
