#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "minigames/little_game_exit.h"

class GameObject;

// The guitar scene's flow: the play panel at the start, the finish panel at the song's end, and the ways
// out. Every way out of a visit (the exit button, the held escape key, the restart, the menus' flat-payout
// way home) shares one latch: the first decides, later ones do nothing. None of them pays: a song pays at
// its end.
class MainMenu : public Behaviour {
 public:
  static inline const char* const kSceneName = "MusicGame";

  Handle<GameObject> play_panel;
  Handle<GameObject> finished_panel;
  bool is_ads_shaow = true;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void PlayStartGame();
  void ShowFinishMenu();
  void RestartGame();
  void EndLittleGame();
  void AdsCall();
  void ExitLittleGame();
  void SmartBanner() {}
  // The menus' "Back": the flat payout of the scene's LittleGameControl and its way home.
  void ExitByLittleGameControl();

  bool leaving() const { return exit_.requested(); }

  static void RegisterMethods(MethodTable& t);

 private:
  void Leave();

  LittleGameExit exit_;
};
