/*
 * Records a synthetic signal into clips in step with the world's unscaled clock. Start resolves
 * the device name, creates the clip and hands a Recording to the world's MicrophoneSystem, whose
 * Advance writes the samples that have come due. Hear supplies their values by asking g_signal
 * what sounds at a given second; UseWavFile, UseClip and UseSignal replace that function. Devices
 * and signal are shared by the whole process, while recordings belong to one world.
 */
#include "engine/audio/microphone.h"

#include "engine/audio/wav.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/debug/log.h"

#include <algorithm>
#include <cmath>

namespace {

// The two limits together allow 3600 * 192000 = 691200000 samples, which fits an int and stays
// below AudioClip's cap of 2^30 floats.
constexpr int kMaxLengthSec = 3600;
constexpr int kMaxFrequency = 192000;

StaticValue<std::vector<std::string>> g_devices{std::vector<std::string>{"Headless Microphone"}};
StaticValue<std::function<float(double)>> g_signal;

// Bounds whatever the signal returns, so recorded samples stay within -1..1 and NaN becomes
// silence.
float Hear(double seconds) {
  const auto& signal = g_signal.get();
  if (!signal) return 0.0f;
  const float v = signal(seconds);
  return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}

// The recordings of one world, advanced on its unscaled clock.
class MicrophoneSystem : public EngineSystem {
 public:
  struct Recording {
    std::string device;
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    int frequency = 0;
    double start = 0.0;        // the world's unscaled time when it started
    std::int64_t written = 0;  // samples since the start
  };

  // The result points into the vector, so use it before Begin, End or Advance changes the list.
  Recording* Find(std::string_view device) {
    for (Recording& r : recordings_) {
      if (r.device == device) return &r;
    }
    return nullptr;
  }
  void Begin(Recording r) {
    // Dropping the old recording first keeps at most one per device, which Find relies on.
    End(r.device);
    recordings_.push_back(std::move(r));
  }
  void End(std::string_view device) {
    std::erase_if(recordings_, [&](const Recording& r) { return r.device == device; });
  }

  void Advance(float, float) override {
    const double now = World::Current().time().unscaledTime;
    for (Recording& r : recordings_) Record(r, now);
    // Runs after recording, so a full clip has its last samples. The caller's shared pointer keeps
    // the clip alive.
    std::erase_if(recordings_, [](const Recording& r) { return !r.loop && r.written >= r.clip->samples(); });
  }

 private:
  static void Record(Recording& r, double now) {
    const double freq = static_cast<double>(r.frequency);
    // The target counts from the start rather than from the last frame, so rounding does not build
    // up. At 16000 Hz, 0.5 s gives 8000; with 7680 written, 320 are due. The small addend rescues
    // products that land just below a whole number.
    std::int64_t target = static_cast<std::int64_t>(std::floor((now - r.start) * freq + 1e-6));
    if (!r.loop) target = std::min<std::int64_t>(target, r.clip->samples());
    if (target <= r.written) return;
    std::vector<float> block(static_cast<std::size_t>(std::min<std::int64_t>(target - r.written, r.clip->samples())));
    // More than a whole clip in one frame: only the last clip's worth survives the wrap.
    std::int64_t from = target - static_cast<std::int64_t>(block.size());
    for (std::size_t i = 0; i < block.size(); ++i) {
      // The time is on the world's clock, not relative to this recording, so a restart does not
      // rewind the signal.
      block[i] = Hear(r.start + static_cast<double>(from + static_cast<std::int64_t>(i)) / freq);
    }
    // For a looping clip of 16000 samples with nothing written and a target of 40000, the block
    // holds 16000, from is 24000 and the offset 8000; SetData wraps the second half to the start.
    r.clip->SetData(block.data(), static_cast<int>(block.size()), static_cast<int>(from % r.clip->samples()));
    r.written = target;
  }

  std::vector<Recording> recordings_;
};

// The device a name means, or empty when there is none.
std::string Resolve(std::string_view deviceName) {
  const auto& devices = g_devices.get();
  if (deviceName.empty()) return devices.empty() ? std::string() : devices.front();
  return std::find(devices.begin(), devices.end(), deviceName) != devices.end() ? std::string(deviceName)
                                                                                 : std::string();
}

MicrophoneSystem* Recordings() { return World::Current().FindSystem<MicrophoneSystem>(); }

}  // namespace

const std::vector<std::string>& Microphone::devices() { return g_devices.get(); }

void Microphone::SetDevices(std::vector<std::string> names) { g_devices = std::move(names); }

std::shared_ptr<AudioClip> Microphone::Start(std::string_view deviceName, bool loop, int lengthSec, int frequency) {
  const std::string device = Resolve(deviceName);
  if (device.empty()) {
    Debug::LogError(deviceName.empty() ? std::string("Microphone.Start: there is no microphone")
                                       : "Microphone.Start: no microphone named '" + std::string(deviceName) + "'");
    return nullptr;
  }
  if (lengthSec < 1 || lengthSec > kMaxLengthSec || frequency < 1 || frequency > kMaxFrequency) {
    Debug::LogError("Microphone.Start: length " + std::to_string(lengthSec) + " s must be 1.." +
                    std::to_string(kMaxLengthSec) + " and frequency " + std::to_string(frequency) + " Hz 1.." +
                    std::to_string(kMaxFrequency));
    return nullptr;
  }
  auto clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
  if (!clip) return nullptr;
  MicrophoneSystem::Recording r;
  r.device = device;
  r.clip = clip;
  r.loop = loop;
  r.frequency = frequency;
  r.start = World::Current().time().unscaledTime;
  World::Current().System<MicrophoneSystem>().Begin(std::move(r));
  return clip;
}

void Microphone::End(std::string_view deviceName) {
  // An unknown name resolves to an empty one, which matches no recording because Start refuses
  // empty devices.
  if (MicrophoneSystem* s = Recordings()) s->End(Resolve(deviceName));
}

bool Microphone::IsRecording(std::string_view deviceName) {
  MicrophoneSystem* s = Recordings();
  const std::string device = Resolve(deviceName);
  return s && !device.empty() && s->Find(device);
}

int Microphone::GetPosition(std::string_view deviceName) {
  MicrophoneSystem* s = Recordings();
  const std::string device = Resolve(deviceName);
  const MicrophoneSystem::Recording* r = s && !device.empty() ? s->Find(device) : nullptr;
  // The running total is folded into the clip: 40000 written to a looping clip of 16000 samples
  // gives 8000.
  return r ? static_cast<int>(r->written % r->clip->samples()) : 0;
}

bool Microphone::UseWavFile(const std::filesystem::path& path) {
  std::shared_ptr<AudioClip> clip = ReadWavFile(path);
  // A failed load passes null on, which replaces the previous signal with silence.
  UseClip(clip);
  return clip != nullptr;
}

void Microphone::UseClip(std::shared_ptr<const AudioClip> clip) {
  if (!clip) {
    g_signal = nullptr;
    return;
  }
  // The captured pointer keeps the clip alive for as long as the signal is set. Samples are read
  // at call time, so later changes to the clip are heard.
  g_signal = [clip](double seconds) -> float {
    const double at = seconds * clip->frequency();
    if (at < 0.0 || at >= clip->samples()) return 0.0f;
    // At 8000 Hz, 0.00015625 s gives 1.25: frames 1 and 2 blend with weights 0.75 and 0.25.
    const auto i0 = static_cast<std::int64_t>(at);
    // The last frame has no successor and blends with itself, which holds its value.
    const std::int64_t i1 = std::min<std::int64_t>(i0 + 1, clip->samples() - 1);
    const float frac = static_cast<float>(at - static_cast<double>(i0));
    const int ch = clip->channels();
    const float* d = clip->data().data();
    float a = 0.0f, b = 0.0f;
    // Channels are summed here and divided by their number at the end, giving the mono average.
    for (int c = 0; c < ch; ++c) {
      a += d[i0 * ch + c];
      b += d[i1 * ch + c];
    }
    return (a + (b - a) * frac) / static_cast<float>(ch);
  };
}

void Microphone::UseSignal(std::function<float(double seconds)> signal) { g_signal = std::move(signal); }
