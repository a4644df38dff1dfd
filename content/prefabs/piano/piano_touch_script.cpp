#include "content/prefabs/piano/piano_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/imgui/gui.h"
#include "piano/piano_touch_script.h"

#include <memory>

namespace {

// The first form with its defaults, the back button 5 units from the top of its space, its skin and the coin
// pictures.
GameObject* BuildPianoTouchScript() {
  GameObject* go = GameObject::Create("PianoTouchScript");
  auto* piano = go->AddComponent<PianoTouchScript>();
  DressPiano(*piano);
  piano->_buttonpos = Vector2(0.0f, 5.0f);
  piano->_guiskin = std::make_shared<GUISkin>("PianoBackSkin");
  piano->BackButton = PianoPicture("BackButton", Color(0.9f, 0.3f, 0.25f));
  piano->coin_bg = PianoPicture("coin_bg", Color(0.1f, 0.1f, 0.12f));
  piano->coin = PianoPicture("coin", Color(1.0f, 0.85f, 0.2f));
  return go;
}

}  // namespace

void RegisterPianoTouchScriptPrefab() { Prefab::Register("PianoTouchScript", BuildPianoTouchScript); }
