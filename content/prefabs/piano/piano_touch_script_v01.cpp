/*
 * Builds the second piano object wholly from the setup in DressPiano and registers it by name.
 */
#include "content/prefabs/piano/piano_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "piano/piano_touch_script_v01.h"

namespace {

// The second form with its defaults.
GameObject* BuildPianoTouchScriptV01() {
  GameObject* go = GameObject::Create("PianoTouchScript_v01");
  // The new component is passed straight on as a PianoKeyboard reference, as no field of this
  // form's own is set here.
  DressPiano(*go->AddComponent<PianoTouchScript_v01>());
  return go;
}

}  // namespace

void RegisterPianoTouchScriptV01Prefab() { Prefab::Register("PianoTouchScript_v01", BuildPianoTouchScriptV01); }
