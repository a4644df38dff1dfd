#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

#include <string>

class GameObject;

// A flat-payout way out of a game scene: 50 coins, then the home scene of the stored scene id. Held
// Escape asks for it every frame; it pays and leaves once per visit.
class LittleGameControl : public Behaviour {
 public:
  static constexpr int kCoins = 50;

  static inline StaticValue<Handle<LittleGameControl>> instance;
  Handle<GameObject> _game_obj;
  static inline StaticValue<bool> is_on{false};

  void Awake() override;
  void Update() override;

  void ExitLittleGame();
  void EarnCoin();

  static void Show();
  static void Hide();
  void _Show();
  void _Hide();

  // 2 is the yard, every other id the indoor home.
  static const std::string& HomeSceneFor(int sceneId);

  static void RegisterMethods(MethodTable& t);

 private:
  bool left_ = false;
};
