/*
 * Plays the reactions of touchable spots through two shared helpers, one with an animation and one
 * with sound alone; only the sound-only helper checks for a widget under the pointer.
 */
#include "home/touch_spots.h"

#include "core/audio_manager.h"
#include "core/gl_ani_controller.h"
#include "engine/random/random.h"
#include "screens/ui_controller.h"

namespace {

void React(GLAniController* ani, const std::vector<std::string>& names, const std::shared_ptr<AudioClip>& clip) {
  // The empty check protects the index, which also relies on Range leaving out its upper bound.
  if (ani && !names.empty()) {
    ani->MStartInteractiveAnimation(names[static_cast<std::size_t>(Random::Range(0, static_cast<int>(names.size())))]);
  }
  if (clip) AudioManager::PlaySound(clip, true);
}

void Sound(const std::shared_ptr<AudioClip>& clip) {
  if (!UIController::IsMouseOverUI() && clip) AudioManager::PlaySound(clip, true);
}

}  // namespace

void TouchSpot::Click(GLAniController* ani) { React(ani, ani_click, clip_click); }
void TouchSpot::Touch(GLAniController* ani) { React(ani, ani_touch, clip_touch); }
void TouchResSpot::Click() { Sound(clip_click); }
void TouchResSpot::Touch() { Sound(clip_touch); }
