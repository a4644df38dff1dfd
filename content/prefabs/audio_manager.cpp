/*
 * Registers a builder that makes a root object with two child audio sources and a manager on the
 * root, then hands the manager its sources and clips. The clips come from the shared home set, so
 * building again renders nothing new.
 */
#include "content/audio/home_sounds.h"
#include "content/prefabs/prefabs.h"
#include "core/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace {

AudioSource* MakeSource(GameObject* parent, const char* name) {
  GameObject* go = GameObject::Create(name);
  // With false the child keeps its local placement under the parent instead of its world
  // placement.
  go->transform()->SetParent(parent->transform(), false);
  auto* source = go->AddComponent<AudioSource>();
  // The source stays silent until something tells it to play.
  source->SetPlayOnAwake(false);
  return source;
}

// The home's "AudioManager" with its music and effects sources and every clip.
GameObject* BuildAudioManager() {
  const HomeSounds& sounds = GetHomeSounds();
  GameObject* root = GameObject::Create("AudioManager");
  // The sources wake before the manager, so it can start the music at creation.
  AudioSource* music = MakeSource(root, "Music");
  AudioSource* effects = MakeSource(root, "Sound");
  auto* manager = root->AddComponent<AudioManager>();
  // The fields are filled only after AddComponent has returned, so code that runs inside that call
  // still finds them unset.
  manager->musicList = sounds.musicList;
  manager->musicSource = Handle<AudioSource>(music);
  manager->soundSource = Handle<AudioSource>(effects);
  // Only part of the set goes to the manager; the gift card sound, for one, is given straight to
  // the gift screen by its own builder.
  manager->buttonClick = sounds.buttonClick;
  manager->_left = sounds.left;
  manager->_right = sounds.right;
  manager->_front = sounds.front;
  manager->_back = sounds.back;
  manager->_leftleg = sounds.leftleg;
  manager->_rightleg = sounds.rightleg;
  manager->_head = sounds.head;
  manager->_body = sounds.body;
  manager->_eatfood = sounds.eatfood;
  return root;
}

}  // namespace

void RegisterAudioManagerPrefab() { Prefab::Register("AudioManager", BuildAudioManager); }
