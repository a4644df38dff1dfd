#pragma once

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "minigames/jump/game_jump_manager.h"
#include "minigames/jump/player_controller.h"
#include "minigames/jump/spawner_controller.h"
#include "minigames/jump/ui_manager.h"
#include "tests/minigames/minigame_fixture.h"

#include <string>
#include <vector>

// The jump game from its scene, with the values a test changes set before its first frame.
class JumpTest : public MiniGameTest {
 protected:
  struct Options {
    bool reuse = true;
    float gold = 0.0f;
    int rows = 3;
  };

  void Visit(Options o) {
    MakePersistentManagers();
    Step(3);
    world().LoadSceneNow("GameJump");
    GameJumpManager* m = Manager();
    m->reuseObjects = o.reuse;
    m->goldFrequency = o.gold;
    m->initialRows = o.rows;
    Step();
  }
  void Visit() { Visit(Options{}); }

  static GameJumpManager* Manager() { return Find<GameJumpManager>(); }
  static PlayerController* Player() { return Find<PlayerController>(); }
  static UIManager* UI() { return Find<UIManager>(); }
  static bool Shown(const Handle<GameObject>& panel) { return panel.get() && panel->activeSelf(); }

  // Waits for the start panel, presses play, and waits until taps count (1.3 s after play).
  void Play() {
    Advance(1.2f);
    UI()->HandlePlayButton();
    Advance(1.35f);
  }
  // The player on the start plane's top at the origin.
  void StandOnStart() {
    Player()->transform()->SetParent(nullptr, true);
    Player()->transform()->SetPosition(Vector3(0.0f, 0.1f, 0.0f));
  }
  // A tap in the middle of the screen, where no widget is.
  void TapScreen() { Tap(240.0f, 300.0f); }
  // Taps, then runs until the jump has landed or fallen and the landing's bounce is over.
  void JumpAndSettle() {
    TapScreen();
    for (int i = 0; i < 120 && (Player()->isTouched && !Manager()->playerHasFallen); ++i) Step();
  }
  static GameObject* Place(const std::string& prefab, Vector3 at) {
    return Instantiate(Prefab(prefab), at, Quaternion::identity(), nullptr);
  }
  // Answers jump n as the player's side reports it: the jump starts, then it lands.
  void Jump(int n) {
    Player()->count = n;
    Player()->isTouched = true;
    Step();
    Player()->isTouched = false;
    Step();
  }
  static float Z(const Handle<GameObject>& row) { return row->transform()->position().z; }
  static std::vector<GameObject*> PlanesOf(GameObject* row) {
    std::vector<GameObject*> out;
    Transform* t = row->transform();
    for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->gameObject());
    return out;
  }
};
