/*
 * Registers the "SoundManager" prefab: one object holds both the audio source and the manager, and
 * the builder fills the manager's five clip slots from the shared set that GetJumpSounds returns.
 */
#include "content/audio/jump_sounds.h"
#include "content/prefabs/prefabs.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/jump/sound_manager.h"

namespace {

// The jump game's sound manager with its audio source and the five sounds.
GameObject* BuildSoundManager() {
  GameObject* go = GameObject::Create("SoundManager");
  // Without this the source would start playing by itself on awake.
  go->AddComponent<AudioSource>()->SetPlayOnAwake(false);
  auto* sound = go->AddComponent<Tarvel::SoundManager>();
  const JumpSounds& clips = GetJumpSounds();
  sound->button.clip = clips.button;
  sound->hitItem.clip = clips.hitItem;
  sound->jump.clip = clips.jump;
  sound->gameOver.clip = clips.gameOver;
  sound->tick.clip = clips.tick;
  return go;
}

}  // namespace

void RegisterSoundManagerPrefab() { Prefab::Register("SoundManager", BuildSoundManager); }
