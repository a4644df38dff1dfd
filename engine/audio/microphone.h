#pragma once

#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The headless stand-in of the device microphone. Recording runs on unscaled frame time in frame step 7:
// each frame writes the samples of the time it covered into the clip Start returned. What the device
// hears is set process-wide and runs on the world's unscaled clock from the first frame, whatever
// recordings start and stop meanwhile. An empty device name means the first device.
class Microphone {
 public:
  // "Headless Microphone" unless a test sets others (or none).
  static const std::vector<std::string>& devices();
  static void SetDevices(std::vector<std::string> names);

  // A mono clip of lengthSec × frequency samples being recorded into from now on; with `loop` the
  // recording wraps to the start of the clip and goes on, without it stops when the clip is full.
  // Starting a device that records already starts over with a new clip. Null, with an error in the log,
  // for an unknown device, a length outside 1..3600 s or a frequency outside 1..192000 Hz.
  static std::shared_ptr<AudioClip> Start(std::string_view deviceName, bool loop, int lengthSec, int frequency);
  static void End(std::string_view deviceName);
  static bool IsRecording(std::string_view deviceName);
  // The next sample the recording writes; 0 when the device is not recording.
  static int GetPosition(std::string_view deviceName);

  // What the microphone hears: a WAV file (mixed to mono, resampled, silence after its end), a function of
  // the time in seconds (clamped to -1..1), a clip (as a file), or silence (the default, also for a null function or a file
  // that fails to load, which is an error in the log and false).
  static bool UseWavFile(const std::filesystem::path& path);
  static void UseClip(std::shared_ptr<const AudioClip> clip);
  static void UseSignal(std::function<float(double seconds)> signal);
};
