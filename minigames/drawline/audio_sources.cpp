#include "minigames/drawline/audio_sources.h"

#include "engine/core/game_object.h"

void AudioSources::Awake() {
  if (AudioSources* live = instance->get(); live && live != this) {
    Object::Destroy(gameObject());
    return;
  }
  instance = Handle<AudioSources>(this);
  Object::DontDestroyOnLoad(gameObject());
}
