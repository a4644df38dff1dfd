/*
 * Runs one play of a song from the countdown to the payout. StartPlaying checks the song, builds a
 * hidden object for its notes and starts the countdown, which starts the music when it ends. From
 * then on Update reads the beat once a frame, places the notes, matches them with the strings just
 * pressed and refreshes the labels, while coroutines run sustains and particles. The song's notes,
 * NoteObjects and views_ share one index, and song_ must be set before beats are converted to
 * seconds. OnSongFinished stores a better score and pays the coins once per start.
 */
#include "minigames/guitar/guitar_gameplay.h"

#include "core/scene_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/debug/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitive.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "engine/widgets/ui_label.h"
#include "minigames/guitar/main_menu.h"
#include "minigames/guitar/my_math.h"
#include "minigames/guitar/song_data.h"
#include "minigames/guitar/string_button.h"

#include <algorithm>
#include <cmath>

namespace {

Renderer* RendererOf(Transform* t) { return t ? t->gameObject()->GetComponent<Renderer>() : nullptr; }

void SetRendererEnabled(Renderer* r, bool on) {
  if (r) r->SetEnabled(on);
}

std::string Whole(float v) { return std::to_string(static_cast<long long>(std::floor(v))); }

}  // namespace

void GuitarGameplay::RegisterMethods(MethodTable& t) {
  t.Add("DisplayCountdown", &GuitarGameplay::DisplayCountdown);
  t.Add("StartAudio", &GuitarGameplay::StartAudio);
  t.Add("StartPlaying", &GuitarGameplay::StartPlaying);
  t.Add("StopPlaying", &GuitarGameplay::StopPlaying);
  t.Add("OnSongFinished", &GuitarGameplay::OnSongFinished);
}

void GuitarGameplay::Start() {
  if (GameObject* guitar = GameObject::Find("Guitar")) ControlInput = guitar->GetComponent<::ControlInput>();
  if (Transform* neck = transform()->Find("Guitar Neck")) GuitarNeckObject = neck->gameObject();
  Player = gameObject()->GetComponent<SongPlayer>();
  NoteObjects.clear();
  views_.clear();
  ResetHasHitNoteOnStringIndexArray();
  UpdateColorsArray();
  Best_Score = PlayerPrefs::GetFloat(kBestScoreKey, 0.0f);
  SetLabel(score_best_label, Whole(Best_Score));
}

void GuitarGameplay::UpdateColorsArray() {
  if (Colors.size() != 5) Colors.assign(5, Color());
  for (int i = 0; i < 5; ++i) {
    GameObject* button = GameObject::Find("StringButton" + std::to_string(i + 1));
    StringButton* sb = button ? button->GetComponent<StringButton>() : nullptr;
    // Only a colour that differs from the stored one is applied, so repeated calls leave the
    // materials alone.
    if (!sb || sb->Color == Colors[i]) continue;
    Colors[i] = sb->Color;
    for (const char* part : {"Paddle", "Socket"})
      if (Renderer* r = RendererOf(button->transform()->Find(part)))
        if (auto m = r->sharedMaterial()) m->SetColor(Colors[i]);
    if (Transform* light = button->transform()->Find("Light"))
      if (Light* l = light->gameObject()->GetComponent<Light>()) l->SetColor(Colors[i]);
    SetRendererEnabled(RendererOf(button->transform()->Find("KeyCode Label")), false);
  }
}

Color GuitarGameplay::GetColor(int index) {
  if (Colors.size() != 5) UpdateColorsArray();
  return index >= 0 && index < static_cast<int>(Colors.size()) ? Colors[index] : Color();
}

// Strings 0 to 4 start at x -2 to 2, with string 2 in the middle, at the far end of the neck.
Vector3 GuitarGameplay::GetStartPosition(int stringIndex) {
  return Vector3(static_cast<float>(stringIndex) - 2.0f, 0.0f, kNeckLength);
}

float GuitarGameplay::GetNeckMoveOffset() const {
  const float bpm = song_ ? song_->BeatsPerMinute : 0.0f;
  return Time::deltaTime() * bpm / 360.0f;
}

float GuitarGameplay::Beats(float seconds) const { return MyMath::SecondsToBeats(seconds, song_->BeatsPerMinute); }
float GuitarGameplay::Seconds(float beats) const { return MyMath::BeatsToSeconds(beats, song_->BeatsPerMinute); }

bool GuitarGameplay::IsPlayable(int playlistIndex) const {
  if (playlistIndex < 0 || playlistIndex >= static_cast<int>(Playlist.size()) || !Playlist[playlistIndex]) {
    Debug::LogError("GuitarGameplay: the playlist has no song " + std::to_string(playlistIndex));
    return false;
  }
  const SongData& song = *Playlist[playlistIndex];
  if (!song.BackgroundTrack) {
    Debug::LogError("GuitarGameplay: the song '" + song.Name + "' has no music");
    return false;
  }
  // Written as a negated test so that a NaN tempo is refused along with zero and negative ones.
  if (!(song.BeatsPerMinute > 0.0f)) {
    Debug::LogError("GuitarGameplay: the song '" + song.Name + "' has no tempo");
    return false;
  }
  // Later code indexes five-element arrays with StringIndex unchecked, so this test is what keeps
  // those accesses in range.
  for (const Note& n : song.Notes) {
    if (n.StringIndex < 0 || n.StringIndex > 4) {
      Debug::LogError("GuitarGameplay: the song '" + song.Name + "' has a note on string " +
                      std::to_string(n.StringIndex));
      return false;
    }
  }
  return true;
}

void GuitarGameplay::ResetGameStateValues() {
  Score = 0.0f;
  NumNotesMissed = 0.0f;
  Streak = 0.0f;
  MaxStreak = 0.0f;
  NumNotesHit = 0.0f;
  coin_num = 0;
  Multiplier = 1.0f;
}

bool GuitarGameplay::StartPlaying(int playlistIndex) {
  // The checks come before anything is stopped, so a refused start leaves a running song as it
  // was.
  if (!IsPlayable(playlistIndex)) return false;
  SongPlayer* player = Player.get();
  if (!player) return false;
  // A start replaces whatever ran: its countdown, texts, sustains and music.
  StopAllCoroutines();
  player->Stop();
  ResetGameStateValues();
  currentSong_ = playlistIndex;
  // No real score or coin count is -1, so the first UpdateGuiScore writes the labels even when
  // both values are 0.
  shownScore_ = -1;
  shownCoins_ = -1;
  // Both the note objects and the countdown read song_, so it is set ahead of them.
  song_ = Playlist[playlistIndex];
  paid_ = false;
  player->SetSong(song_);
  CreateNoteObjects();
  StartCoroutine("DisplayCountdown");
  return true;
}

void GuitarGameplay::StopPlaying() {
  DestroyNoteObjects();
  StopAllCoroutines();
}

void GuitarGameplay::DestroyNoteObjects() {
  for (const Handle<GameObject>& h : NoteObjects)
    if (GameObject* go = h.get()) Destroy(go);
  // The two lists are cleared together because views_ holds plain pointers into the objects just
  // destroyed.
  NoteObjects.clear();
  views_.clear();
}

void GuitarGameplay::CreateNoteObjects() {
  DestroyNoteObjects();
  // Lets UpdateNotes stop early; notes with equal times still count as in order.
  notesInOrder_ = std::is_sorted(song_->Notes.begin(), song_->Notes.end(),
                                 [](const Note& a, const Note& b) { return a.Time < b.Time; });
  NoteObjects.reserve(song_->Notes.size());
  views_.reserve(song_->Notes.size());
  for (const Note& note : song_->Notes) {
    GameObject* go = Instantiate(NoteTemplate, GetStartPosition(note.StringIndex), Quaternion::identity(), nullptr);
    // Stopping here leaves fewer views than notes, which UpdateNotes allows for by taking the
    // smaller count.
    if (!go) return;
    NoteView view;
    view.transform = go->transform();
    view.renderer = go->GetComponent<Renderer>();
    if (view.renderer)
      if (auto m = view.renderer->material()) m->SetColor(GetColor(note.StringIndex));
    view.transform->Rotate(Vector3(-90.0f, 0.0f, 0.0f));
    if (note.Length > 0.0f) {
      CreateTrailObject(go, note);
      view.trail = RendererOf(view.transform->Find("Trail"));
    }
    // An enabled renderer is what marks a note as still in play: it is switched on when the note
    // comes into view and off when the note is hit or missed.
    SetRendererEnabled(view.renderer, false);
    go->SetActive(false);
    NoteObjects.push_back(go);
    views_.push_back(view);
  }
}

void GuitarGameplay::CreateTrailObject(GameObject* noteObject, const Note& note) {
  GameObject* trail = CreatePrimitive(PrimitiveType::Plane);
  trail->SetName("Trail");
  if (Collider* c = trail->GetComponent<Collider>()) DestroyImmediate(c);
  trail->transform()->SetParent(noteObject->transform(), false);
  trail->transform()->SetLocalScale(Vector3(0.03f, 1.0f, note.Length * 0.33f));
  // For a plane ten units long, this puts one end at the note and the rest behind it: Length 2
  // gives scale 0.66, a trail of 6.6 and a centre at -3.3.
  trail->transform()->SetLocalPosition(Vector3(0.0f, note.Length * 0.33f * -10.0f * 0.5f, 0.01f));
  Renderer* r = trail->GetComponent<Renderer>();
  if (auto m = r->material()) {
    // The trail stays dim until the note is hit, when TrailHitRoutine gives it the full colour.
    m->SetColor(GetColor(note.StringIndex) * 0.2f);
    m->SetShader("Self-Illumin/Diffuse");
  }
  r->SetEnabled(false);
}

// The music starts 4.5 beats after the call: half a beat of pause and four numbers of one beat
// each. "Go" appears as the music starts and then fades by itself.
Routine GuitarGameplay::DisplayCountdown() {
  co_await WaitForSeconds{Seconds(0.5f)};
  for (const char* text : {"4", "3", "2", "1"}) {
    StartCoroutine(DisplayText(text, 1.0f, 0.0f));
    co_await WaitForSeconds{Seconds(1.0f)};
  }
  StartCoroutine(DisplayText("Go", 1.5f, 1.0f));
  if (SongPlayer* player = Player.get()) player->Play();
}

// The text is taken by value because the coroutine needs its own copy across the waits. "Go", with
// duration 1.5 and fade 1, stays opaque for half a beat and then fades over one beat.
Routine GuitarGameplay::DisplayText(std::string text, float duration, float fade) {
  UILabel* label = TimeText.get();
  if (!label || !song_) co_return;
  label->SetText(text);
  label->SetAlpha(1.0f);
  co_await WaitForSeconds{Seconds(duration - fade)};
  label = TimeText.get();
  if (fade > 0.0f && label && label->text() == text) {
    const float total = Seconds(fade);
    for (float remaining = total; remaining > 0.0f; remaining -= Time::deltaTime()) {
      label = TimeText.get();
      // Another text on the label means a later routine has taken it over, so this one stops
      // changing it.
      if (!label || label->text() != text) break;
      label->SetAlpha(remaining / total);
      co_await nullptr;
    }
  }
  label = TimeText.get();
  if (label && label->text() == text) label->SetText("");
}

// The delay is in seconds and is not converted from beats, unlike the waits of the countdown.
Routine GuitarGameplay::StartAudio(float delay) {
  co_await WaitForSeconds{delay};
  if (SongPlayer* player = Player.get()) player->Play();
}

void GuitarGameplay::Update() {
  SongPlayer* player = Player.get();
  // Until the music plays nothing moves, so the notes stay hidden during the countdown.
  if (!player || !player->IsPlaying() || !song_) return;
  const float beat = player->GetCurrentBeat(false);
  ResetHasHitNoteOnStringIndexArray();
  UpdateNeckTextureOffset(beat);
  UpdateNotes(beat);
  UpdateGuiScore();
  UpdateGuiMultiplier();
}

void GuitarGameplay::ResetHasHitNoteOnStringIndexArray() { HasHitNoteOnStringIndexThisFrame.fill(false); }

void GuitarGameplay::UpdateNeckTextureOffset(float beat) {
  GameObject* neck = GuitarNeckObject.get();
  Renderer* r = neck ? neck->GetComponent<Renderer>() : nullptr;
  if (!r) return;
  if (auto m = r->material()) {
    const Vector2 offset = m->GetTextureOffset("_MainTex");
    // The offset falls by 1 for every kBeatsShownAhead beats, the time in which a note travels one
    // neck length.
    m->SetTextureOffset("_MainTex", Vector2(offset.x, 1.0f - (beat - 0.5f) / kBeatsShownAhead));
  }
}

const GuitarGameplay::NoteView* GuitarGameplay::View(std::size_t index) const {
  // The handle tells whether the note object still exists; the pointers in the view cannot, so
  // they are reached only after this test.
  if (index >= views_.size() || !NoteObjects[index].get()) return nullptr;
  return &views_[index];
}

void GuitarGameplay::UpdateNotes(float beat) {
  const std::size_t count = std::min(song_->Notes.size(), views_.size());
  std::array<bool, 5> pressed{};
  if (const ::ControlInput* input = ControlInput.get())
    for (int s = 0; s < 5; ++s) pressed[s] = input->WasButtonJustPressed(s);
  for (std::size_t i = 0; i < count; ++i) {
    // In a chart in time order the notes past the shown beats have never been shown: nothing to do for them.
    if (notesInOrder_ && !(song_->Notes[i].Time < beat + kBeatsShownAhead)) break;
    const NoteView* v = View(i);
    if (!v) continue;
    UpdateNotePosition(*v, song_->Notes[i], beat);
    // The hit test comes before the miss test, so a note reaching the end of its path in this
    // frame can still be hit. HideNote then disables the renderer, which keeps WasNoteMissed from
    // counting the same note.
    if (IsNoteHit(*v, song_->Notes[i], pressed)) {
      const Note& note = song_->Notes[i];
      HasHitNoteOnStringIndexThisFrame[note.StringIndex] = true;
      HideNote(i);
      // Multiplier still has its value from the end of the last frame, unless a miss earlier in
      // this loop put it back to 1.
      Score += Multiplier * 10.0f;
      Streak += 1.0f;
      NumNotesHit += 1.0f;
      // The fifth hit earns the first coin, so 10 hits make 6 coins.
      if (NumNotesHit >= 5.0f) coin_num += 1;
      MaxStreak = std::max(MaxStreak, Streak);
      if (note.Length > 0.0f) StartTrailHitRoutineForNote(i);
      else ShowFireParticlesForNote(i);
    }
    WasNoteMissed(*v);
  }
}

void GuitarGameplay::UpdateNotePosition(const NoteView& v, const Note& note, float beat) {
  if (!(note.Time < beat + kBeatsShownAhead)) return;
  GameObject* go = v.transform->gameObject();
  // This branch runs once per note. A hit or missed note stays active, so its renderer is not
  // switched on again, while its object keeps moving and carries the trail along.
  if (!go->activeSelf()) {
    go->SetActive(true);
    SetRendererEnabled(v.renderer, true);
    if (note.Length > 0.0f) SetRendererEnabled(v.trail, true);
  }
  Vector3 p = v.transform->position();
  // z reaches 0 half a beat before note.Time: a note at beat 8 gets there at beat 7.5.
  p.z = (note.Time - beat - 0.5f) / kBeatsShownAhead * kNeckLength;
  v.transform->SetPosition(p);
}

bool GuitarGameplay::IsNoteHit(const NoteView& v, const Note& note, const std::array<bool, 5>& justPressed) const {
  if (!justPressed[note.StringIndex]) return false;
  // One press takes one note per string; of several in the hit zone, the first in chart order gets
  // it.
  if (HasHitNoteOnStringIndexThisFrame[note.StringIndex]) return false;
  if (!v.renderer || !v.renderer->enabled()) return false;
  return IsInHitZone(v.transform->position().z);
}

void GuitarGameplay::WasNoteMissed(const NoteView& v) {
  if (!v.renderer || !v.renderer->enabled() || v.transform->position().z > 0.0f) return;
  v.renderer->SetEnabled(false);
  Multiplier = 1.0f;
  Streak = 0.0f;
  NumNotesMissed += 1.0f;
}

void GuitarGameplay::HideNote(std::size_t index) {
  if (const NoteView* v = View(index)) SetRendererEnabled(v->renderer, false);
}

GameObject* GuitarGameplay::StringChild(int stringIndex, const char* child) const {
  ::ControlInput* input = ControlInput.get();
  GameObject* button = input ? input->GetStringButton(stringIndex) : nullptr;
  Transform* t = button ? button->transform()->Find(child) : nullptr;
  return t ? t->gameObject() : nullptr;
}

void GuitarGameplay::StartTrailHitRoutineForNote(std::size_t index) {
  const NoteView* v = View(index);
  if (!v || !v->trail) return;
  StartCoroutine(TrailHitRoutine(index, v->trail->transform()));
}

Routine GuitarGameplay::TrailHitRoutine(std::size_t noteIndex, Handle<Transform> trail) {
  // The note is copied and the song kept, so the routine has its own data across the waits and can
  // tell when another song has replaced it.
  const Note note = song_->Notes[noteIndex];
  const std::shared_ptr<SongData> song = song_;
  Transform* t = trail.get();
  if (!t) co_return;
  if (Renderer* r = RendererOf(t))
    if (auto m = r->material()) m->SetColor(GetColor(note.StringIndex));
  GameObject* sparks = StringChild(note.StringIndex, "Sparks");
  if (ParticleSystem* ps = sparks ? sparks->GetComponent<ParticleSystem>() : nullptr) ps->Play();
  const Vector3 S = t->localScale();
  const Vector3 P = t->localPosition();
  for (;;) {
    SongPlayer* player = Player.get();
    ::ControlInput* input = ControlInput.get();
    // The objects can be destroyed while the routine waits, so the handles are resolved again on
    // each pass.
    t = trail.get();
    if (!player || !input || !t || song_ != song) break;
    const float beat = player->GetCurrentBeat(false);
    if (!input->IsButtonPressed(note.StringIndex) || beat + 1.0f > note.Time + note.Length) break;
    // For a note at beat 8 with Length 2, p is 0 at beat 7 and 0.5 at beat 8, and the loop ends
    // once the beat passes 9.
    const float p = Mathf::Clamp01((beat + 1.0f - note.Time) / note.Length);
    t->SetLocalScale(Vector3(S.x, S.y, (1.0f - p) * S.z));
    // Shrinking the scale alone would pull in both ends. Moving the centre as well keeps the far
    // end fixed: a 6.6 trail at p 0.5 is 3.3 long with its centre at -4.95, so it still ends at
    // -6.6.
    t->SetLocalPosition(Vector3(P.x, P.y + p * P.y, P.z));
    // Holding pays by time, not by frame: at multiplier 3 it adds 30 points a second.
    if (p > 0.0f) Score += Multiplier * 10.0f * Time::deltaTime();
    co_await nullptr;
  }
  if ((t = trail.get())) SetRendererEnabled(RendererOf(t), false);
  sparks = StringChild(note.StringIndex, "Sparks");
  if (ParticleSystem* ps = sparks ? sparks->GetComponent<ParticleSystem>() : nullptr) ps->Stop();
}

void GuitarGameplay::ShowFireParticlesForNote(std::size_t index) {
  StartCoroutine(ShowFireParticles(song_->Notes[index].StringIndex));
}

Routine GuitarGameplay::ShowFireParticles(int stringIndex) {
  GameObject* flame = StringChild(stringIndex, "Flame");
  Handle<ParticleSystem> ps = flame ? flame->GetComponent<ParticleSystem>() : nullptr;
  if (ParticleSystem* p = ps.get()) p->Play();
  // The flame is told to stop one frame after it starts; the handle covers its removal in between.
  co_await nullptr;
  if (ParticleSystem* p = ps.get()) p->Stop();
}

void GuitarGameplay::SetLabel(const Handle<UILabel>& label, const std::string& text) {
  if (UILabel* l = label.get()) l->SetText(text);
}

// The labels change only when the whole numbers they show do, so a frame makes no text.
void GuitarGameplay::UpdateGuiScore() {
  const long long score = static_cast<long long>(std::floor(Score));
  if (score != shownScore_) {
    shownScore_ = score;
    SetLabel(score_label, std::to_string(score));
    // Only the label follows the running score; the stored best changes in OnSongFinished.
    if (Score > Best_Score) SetLabel(score_best_label, std::to_string(score));
  }
  if (coin_num != shownCoins_) {
    shownCoins_ = coin_num;
    SetLabel(coin_label, std::to_string(coin_num));
    SetLabel(coin_finished_label, std::to_string(coin_num));
  }
}

// A streak of 0 to 10 gives 1, 11 gives 2, and from 91 on it stays at 10. Running after
// UpdateNotes, it takes effect for the next frame's hits.
void GuitarGameplay::UpdateGuiMultiplier() { Multiplier = std::clamp(std::ceil(Streak / 10.0f), 1.0f, 10.0f); }

void GuitarGameplay::OnSongFinished() {
  // A repeated call pays nothing until StartPlaying clears the flag for a new play.
  if (paid_) return;
  paid_ = true;
  if (Score > Best_Score) PlayerPrefs::SetFloat(kBestScoreKey, Score);
  if (SceneStatusController* s = SceneStatusController::GetSingleton()) s->ChangeCurrentCoin(coin_num);
  if (MainMenu* menu = gameObject()->GetComponent<MainMenu>()) menu->ShowFinishMenu();
}
