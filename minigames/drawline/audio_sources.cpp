/*
 * Leaves the keep-or-destroy choice to KeepFirstInstance, through the shared instance.
 */
#include "minigames/drawline/audio_sources.h"

#include "minigames/kept_instance.h"

void AudioSources::Awake() { KeepFirstInstance(this, instance.get()); }
