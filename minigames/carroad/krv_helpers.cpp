/*
 * Gathers small, independent behaviours for scene loading, fixed rotation, timed or distance-based
 * removal, random looks, platform text and sound. Most act on their own object from Start or a
 * per-frame callback, while the sound ones are also called by name through RegisterMethods. The
 * sound toggle keeps its volume in the preferences, so the choice carries over between scenes and
 * sessions.
 */
#include "minigames/carroad/krv_helpers.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/prefs/player_prefs.h"
#include "engine/random/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

namespace Korvale {

namespace {

float Draw(Vector2 range) { return Random::Range(range.x, range.y); }

// An empty tag, a missing object and an object without a source all give null, so callers need a
// single test.
AudioSource* SourceOfTag(const std::string& tag) {
  if (tag.empty()) return nullptr;
  GameObject* go = GameObject::FindWithTag(tag);
  return go ? go->GetComponent<AudioSource>() : nullptr;
}

}  // namespace

void KRVLoadLevel::LoadURL(const std::string& urlName) { Application::OpenURL(urlName); }
void KRVLoadLevel::LoadLevel(const std::string& levelName) { SceneManager::LoadScene(levelName); }
void KRVLoadLevel::RestartLevel() { SceneManager::LoadScene(SceneManager::GetActiveScene().name); }

void KRVLockRotation::Start() {
  thisTransform = transform();
  initialRotation = transform()->rotation();
}

// Restoring the world rotation after the Update calls undoes any turn a parent made in this frame.
void KRVLockRotation::LateUpdate() {
  if (Transform* t = thisTransform.get()) t->SetRotation(initialRotation);
}

void KRVRemoveAfterTime::RegisterMethods(MethodTable& table) {
  table.Add("PlayerAudioCoin", &KRVRemoveAfterTime::PlayerAudioCoin);
}

void KRVRemoveAfterTime::Update() {
  // removeAfter is itself the countdown and runs in scaled time, so slow motion delays the removal
  // and a time scale of 0 holds it.
  removeAfter -= Time::deltaTime();
  if (removeAfter <= 0.0f) Object::Destroy(gameObject());
}

void KRVRemoveAfterTime::PlayerAudioCoin() {
  if (AudioSource* source = _audiosource.get(); source && _audioclip) source->PlayOneShot(_audioclip);
}

void KRVRemoveAfterDistance::Start() {
  thisTransform = transform();
  if (GameObject* camera = GameObject::FindWithTag("MainCamera")) cameraObject = camera->transform();
}

void KRVRemoveAfterDistance::Update() {
  Transform* camera = cameraObject.get();
  Transform* t = thisTransform.get();
  // Only x is compared: with the camera at 50 and a distance of 10, the object goes once its x is
  // below 40. Without a tagged camera it stays.
  if (camera && t && t->position().x < camera->position().x - distance) Object::Destroy(gameObject());
}

void KRVRandomizeTransform::Start() {
  transform()->SetLocalEulerAngles(Vector3(Draw(rotationRangeX), Draw(rotationRangeY), Draw(rotationRangeZ)));
  if (uniformScale) scaleRangeY = scaleRangeZ = scaleRangeX;
  const float x = Draw(scaleRangeX);
  const float y = Draw(scaleRangeY);
  const float z = Draw(scaleRangeZ);
  transform()->SetLocalScale(Vector3(x, y, z));
  if (colorList.empty()) return;
  // One colour is drawn for the whole object, so its parts match; passing true below includes
  // inactive children as well.
  const Color color = colorList[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colorList.size())))];
  for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) {
    if (const std::shared_ptr<Material> m = r->material()) m->SetColor(color);
  }
}

// Null means the platform has no text of its own, and Start then leaves the existing text in
// place.
const std::string* KRVTextByPlatform::TextFor(std::string_view platform) const {
  if (platform == "WindowsPlayer") return &computerText;
  if (platform == "IPhonePlayer" || platform == "Android") return &mobileText;
  if (platform == "PS4" || platform == "XboxOne") return &consoleText;
  return nullptr;
}

void KRVTextByPlatform::Start() {
  auto* text = GetComponent<Text>();
  const std::string* chosen = TextFor(Application::platform());
  if (text && chosen) text->SetText(*chosen);
}

void KRVPlaySound::RegisterMethods(MethodTable& table) {
  // PlaySound is overloaded, so the cast is needed to select the version that takes an index.
  table.Add("PlaySound", static_cast<void (KRVPlaySound::*)(int)>(&KRVPlaySound::PlaySound));
}

void KRVPlaySound::Start() {
  if (playOnStart) PlaySound();
}

void KRVPlaySound::PlaySound() {
  if (audioList.empty()) return;
  // The upper bound is exclusive, so the draw is always a valid index; the empty list was ruled
  // out above because it has none.
  PlaySound(Random::Range(0, static_cast<int>(audioList.size())));
}

void KRVPlaySound::PlaySound(int soundIndex) {
  // The index can come from a caller by name, so one outside the list is ignored.
  if (soundIndex < 0 || soundIndex >= static_cast<int>(audioList.size())) return;
  if (AudioSource* source = SourceOfTag(audioSourceTag)) source->PlayOneShot(audioList[static_cast<std::size_t>(soundIndex)]);
}

void KRVToggleSound::RegisterMethods(MethodTable& table) {
  table.Add("SetSound", &KRVToggleSound::SetSound);
  table.Add("ToggleSound", &KRVToggleSound::ToggleSound);
  table.Add("StartSound", &KRVToggleSound::StartSound);
}

AudioSource* KRVToggleSound::Source() const {
  Transform* t = soundObject.get();
  return t ? t->gameObject()->GetComponent<AudioSource>() : nullptr;
}

void KRVToggleSound::Awake() {
  AudioSource* source = Source();
  // A stored volume wins over the source's own, and the field's value is the last resort. SetSound
  // then writes the result back, so the first run also leaves a stored value.
  currentState = PlayerPrefs::GetFloat(volumeKey, source ? source->volume() : currentState);
  SetSound();
}

// Applies currentState everywhere it matters: the preferences, the icon and the source. Call it
// after each change, or these fall out of step.
void KRVToggleSound::SetSound() {
  PlayerPrefs::SetFloat(volumeKey, currentState);
  if (auto* image = GetComponent<Image>()) {
    // The icon is fully opaque only at a volume of exactly 1 and half transparent at any other.
    image->color = Color(image->color.r, image->color.g, image->color.b, currentState == 1.0f ? 1.0f : 0.5f);
  }
  if (AudioSource* source = Source()) source->SetVolume(currentState);
}

void KRVToggleSound::ToggleSound() {
  // Swaps 1 and 0, so a second call brings the sound back.
  currentState = 1.0f - currentState;
  SetSound();
}

void KRVToggleSound::StartSound() {
  if (AudioSource* source = Source()) source->Play();
}

}  // namespace Korvale
