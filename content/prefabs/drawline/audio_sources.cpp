#include "content/prefabs/prefabs.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
namespace {

// The draw-line scene's two sources: music, then the effects whose volume the board's sounds take.
GameObject* BuildAudioSources() {
  GameObject* go = GameObject::Create("AudioSources");
  for (int i = 0; i < 2; ++i) go->AddComponent<AudioSource>()->SetPlayOnAwake(false);
  return go;
}

}  // namespace

void RegisterAudioSourcesPrefab() { Prefab::Register("AudioSources", BuildAudioSources); }
