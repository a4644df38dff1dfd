#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

#include <string>

class GameObject;

// The selection scene's controller: the nine game buttons load their games, the back button returns to
// the home scene the player came from. The scene runs at time scale 1.
class UIPanelPlayGame : public Behaviour {
 public:
  static inline StaticValue<Handle<UIPanelPlayGame>> instance;
  Handle<GameObject> _game_obj;
  // The home scene to return to: "" at launch, kept across scene loads, never stored.
  static inline StaticValue<std::string> LittleGame_LastScene{std::string()};

  void Awake() override;
  void Start() override;

  // A game button passes its own object, named "1" to "9"; any other number opens the first game, a name
  // that is no number nothing. "4" first sets the draw-line visit values back to their start.
  void OpenLittleGame(GameObject* obj);
  void ClosePanel();
  // An empty record goes home by the stored scene id.
  void ExitLittleGame();

  // The home screens' way into the selection scene: stores the exit time, records the home scene left
  // (GamedataValue::Last_Scene_Name only for the indoor home and the yard), hides the top banner and loads
  // "SelectLittleGameScene".
  static void EnterFromHome();

  // The scene a button name leads to, "" for none.
  static std::string SceneForButton(const std::string& name);
};
