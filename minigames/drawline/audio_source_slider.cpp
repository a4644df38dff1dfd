/*
 * Sets the slider once, at start, from the chosen source's current volume; later volume changes
 * are not followed.
 */
#include "minigames/drawline/audio_source_slider.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/slider.h"
#include "engine/core/game_object.h"
#include "engine/debug/log.h"

void AudioSourceSlider::Start() {
  if (audioSourceHolderName.empty()) return;
  GameObject* holder = GameObject::Find(audioSourceHolderName);
  if (!holder) return Debug::Log("AudioSources holder is not found");
  const std::vector<AudioSource*> sources = holder->GetComponents<AudioSource>();
  auto* slider = GetComponent<Slider>();
  // The index is checked for a negative value before the cast, which would turn it into a huge
  // unsigned number.
  if (!slider || audioSourceIndex < 0 || static_cast<std::size_t>(audioSourceIndex) >= sources.size()) return;
  slider->SetValue(sources[static_cast<std::size_t>(audioSourceIndex)]->volume());
}
