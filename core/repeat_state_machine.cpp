/*
 * Runs the talk-back loop Idle, Listen, Speak and back to Idle on one microphone clip. Update
 * calls the current state's update action, which measures a level or a playback time and calls
 * SetCurrentState; that runs the old state's exit and the new state's entry at once. Idle starts
 * the looping recording, Listen marks its start and end positions, and Speak copies that stretch
 * to the front of the clip and plays it. Those positions, the levels and the sample buffer are
 * shared by the states, so the order of transitions matters. Disabling the component parks it in
 * PlayAction, and enabling it enters Idle again.
 */
#include "core/repeat_state_machine.h"

#include "core/audio_manager.h"
#include "core/gl_ani_controller.h"
#include "core/pet_data.h"
#include "engine/audio/microphone.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kDefaultMic = "";  // the device's first microphone
bool HasMicrophone() { return !Microphone::devices().empty(); }
}  // namespace

// The three actions are filled from the start because calling an empty std::function throws: the
// first SetCurrentState runs an exit action before any state has been configured. They capture
// this, so the object must stay at its address.
RepeatStateMachine::RepeatStateMachine() {
  state.DoStateUpdate = state.enterState = state.exitState = [this] { DoNothing(); };
}

// Keys must be the text from StateName, an underscore and the action's root. A key that does not
// match raises no error; the action just falls back to the default. Stop relies on this, having
// only an entry action.
void RepeatStateMachine::RegisterMethods(MethodTable& t) {
  t.Add("DoNothing", &RepeatStateMachine::DoNothing);
  t.Add("Idle_EnterState", &RepeatStateMachine::Idle_EnterState);
  t.Add("Idle_StateUpdate", &RepeatStateMachine::Idle_StateUpdate);
  t.Add("Idle_ExitState", &RepeatStateMachine::Idle_ExitState);
  t.Add("Listen_EnterState", &RepeatStateMachine::Listen_EnterState);
  t.Add("Listen_StateUpdate", &RepeatStateMachine::Listen_StateUpdate);
  t.Add("Listen_ExitState", &RepeatStateMachine::Listen_ExitState);
  t.Add("Speak_EnterState", &RepeatStateMachine::Speak_EnterState);
  t.Add("Speak_StateUpdate", &RepeatStateMachine::Speak_StateUpdate);
  t.Add("Speak_ExitState", &RepeatStateMachine::Speak_ExitState);
  t.Add("PlayAction_EnterState", &RepeatStateMachine::PlayAction_EnterState);
  t.Add("PlayAction_StateUpdate", &RepeatStateMachine::PlayAction_StateUpdate);
  t.Add("PlayAction_ExitState", &RepeatStateMachine::PlayAction_ExitState);
  t.Add("Stop_EnterState", &RepeatStateMachine::Stop_EnterState);
}

// These texts are half of the lookup keys, so changing one means changing the registered keys as
// well.
const char* RepeatStateMachine::StateName(AnimalsStates s) {
  switch (s) {
    case AnimalsStates::Idle: return "Idle";
    case AnimalsStates::Listen: return "Listen";
    case AnimalsStates::Speak: return "Speak";
    case AnimalsStates::PlayAction: return "PlayAction";
    case AnimalsStates::Stop: return "Stop";
  }
  return "";
}

// ---- The state machine ----

void RepeatStateMachine::SetCurrentState(AnimalsStates value) {
  // An unset state equals no value, so the first call passes. Setting the current state again does
  // nothing, and its entry action does not run a second time.
  if (state.currentState == value) return;
  ChangingState();
  // The exit action still belongs to the old state here, but it already sees the new value in
  // currentState; the old one is in lastState.
  state.currentState = value;
  const Action leaving = state.exitState;  // kept: an action may replace the record's entries
  leaving();
  ConfigureCurrentState();
  const Action entering = state.enterState;
  // Must stay the last step, since an entry action may change state itself. If Listen is refused,
  // this call switches to Idle from inside, running Listen's exit and Idle's entry, and nothing
  // afterwards overwrites that result.
  entering();
}

void RepeatStateMachine::ChangingState() {
  // Has to run before currentState is replaced, or the old state would be lost. The time stored is
  // the new state's start.
  lastState = state.currentState;
  timeEnteredState = Time::time();
}

void RepeatStateMachine::ConfigureCurrentState() {
  state.DoStateUpdate = ConfigureDelegate("StateUpdate", [this] { DoNothing(); });
  state.enterState = ConfigureDelegate("EnterState", [this] { DoNothing(); });
  state.exitState = ConfigureDelegate("ExitState", [this] { DoNothing(); });
}

RepeatStateMachine::Action RepeatStateMachine::ConfigureDelegate(std::string_view methodRoot, Action Default) {
  // Results are cached per state and root, so the name is built and looked up once. A missing
  // method is cached as the default too, so an entry added to the table later would not be picked
  // up.
  if (!state.currentState) return Default;
  std::map<std::string, Action>& actions = _cache[*state.currentState];
  const std::string root(methodRoot);
  auto found = actions.find(root);
  if (found != actions.end()) return found->second;
  Action action = std::move(Default);
  const std::string name = std::string(StateName(*state.currentState)) + "_" + root;
  if (const MethodTable::Entry* entry = methods().Find(name); entry && entry->call) {
    MethodTable::Call call = entry->call;
    action = [this, call] { call(*this, MethodArg{}); };
  }
  return actions.emplace(root, std::move(action)).first->second;
}

void RepeatStateMachine::StateUpdate() {
  // The copy keeps the running action alive: an update may call SetCurrentState, which assigns a
  // new function to DoStateUpdate while the old one is still executing.
  const Action update = state.DoStateUpdate;
  update();
}

// ---- Lifecycle ----

void RepeatStateMachine::TakeOwnSource() {
  // A source that is already set is kept, which makes repeated calls harmless and lets another
  // object's source be used.
  if (!AudioSouceSet) AudioSouceSet = Handle<AudioSource>(GetComponent<AudioSource>());
}

// The recorder may be enabled before it starts, so it takes its source as soon as it wakes.
void RepeatStateMachine::Awake() { TakeOwnSource(); }
void RepeatStateMachine::Start() { TakeOwnSource(); }

void RepeatStateMachine::OnEnable() {
  // The source must be in place before Idle is entered, because Idle's entry puts the new
  // microphone clip on it.
  TakeOwnSource();
  if (!_petdata) _petdata = Handle<PetData>(GetComponent<PetData>());
  SetCurrentState(AnimalsStates::Idle);
}

void RepeatStateMachine::Update() { StateUpdate(); }

void RepeatStateMachine::OnDisable() {
  // Talk-back is off: the microphone stays off until the recorder runs again.
  ResetRecorder(false);
  // Leaves the active state through its exit action. It also means the state is not Idle, so the
  // next OnEnable really enters Idle and restarts the recording.
  SetCurrentState(AnimalsStates::PlayAction);
  // Needed when PlayAction was already current: SetCurrentState then returns early and its entry
  // does not end the animations.
  EndMicAnimations();
}

// ---- Helpers ----

void RepeatStateMachine::ResetRecorder(bool restart) {
  _Had_Lis_Secs = 0.0f;
  _AvgVol = 0.0f;
  _AvgVol_Dragged = 0.0f;
  AudioSource* source = AudioSouceSet.get();
  if (source) source->Stop();
  if (Microphone::IsRecording(kDefaultMic)) Microphone::End(kDefaultMic);
  if (source) source->SetClip(nullptr);
  // Without a source or a microphone nothing is recorded and the clip stays empty. With the
  // defaults, the new clip holds 15 * 10000 = 150000 samples, and the write position starts over
  // after the last one.
  if (restart && source && HasMicrophone()) {
    source->SetClip(Microphone::Start(kDefaultMic, true, _Mic_Max_Rec_Sec, _Mic_Rec_Freq));
  }
}

bool RepeatStateMachine::EffectPlaying() const {
  AudioManager* manager = AudioManager::instance->get();
  AudioSource* effects = manager ? manager->soundSource.get() : nullptr;
  return effects && effects->isPlaying();
}

bool RepeatStateMachine::Sleeping() const {
  const PetData* data = _petdata.get();
  // A cat without PetData counts as awake.
  return data && data->pet_is_sleep;
}

void RepeatStateMachine::EndMicAnimations() {
  if (GLAniController* ani = PlayerAni.get()) {
    ani->MEndMicListenAnimation();
    ani->MEndMicSpeakAnimation();
  }
}

float RepeatStateMachine::CalAvgVol() {
  // Reads the 256 samples before the write position: at 300 it starts from 44. Near the start of
  // the clip there are fewer, so at 150 only samples 0 to 149 count.
  int n = static_cast<int>(m_dataForCalAvgVol.size());
  const int p = Microphone::GetPosition(kDefaultMic);
  int start = p - n;
  if (start < 0) {
    n = p;
    start = 0;
  }
  AudioSource* source = AudioSouceSet.get();
  if (HasMicrophone() && source && source->clip()) {
    source->clip()->GetData(m_dataForCalAvgVol.data(), static_cast<int>(m_dataForCalAvgVol.size()), start);
  }
  float peak = 0.0f;
  // With 100 samples or fewer the peak stays 0, so the level reads as silence just after the
  // recording starts or wraps.
  if (n > 100) {
    for (int i = 0; i < n; ++i) peak = std::max(peak, std::fabs(m_dataForCalAvgVol[static_cast<std::size_t>(i)]));
  }
  // The dragged level jumps to a higher peak at once and otherwise falls by 1 per second: from
  // 0.5, a quiet frame of 0.02 s leaves 0.48.
  const float d = _AvgVol_Dragged > peak ? _AvgVol_Dragged - Time::deltaTime() : peak;
  _AvgVol_Dragged = std::max(d, 0.0f);
  _AvgVol = peak;
  return peak;
}

// ---- Idle ----

void RepeatStateMachine::Idle_EnterState() {
  EndMicAnimations();
  ResetRecorder(true);
}

void RepeatStateMachine::Idle_StateUpdate() {
  CalAvgVol();
  _Had_Lis_Secs += Time::deltaTime();
  // Stored before the level test, because Listen's entry runs inside SetCurrentState and reads
  // this position.
  m_rec_start_pos = Microphone::GetPosition(kDefaultMic);
  if (_AvgVol >= _RecStaThre) SetCurrentState(AnimalsStates::Listen);
}

// ---- Listen ----

void RepeatStateMachine::Listen_EnterState() {
  // The refusal comes before any recording field is touched; Idle's entry then begins a new
  // recording, dropping the sound that set this off.
  if (EffectPlaying() || Sleeping()) {
    SetCurrentState(AnimalsStates::Idle);
    return;
  }
  if (GLAniController* ani = PlayerAni.get()) {
    ani->MStartMicListenAnimation();
    ani->MEndMicSpeakAnimation();
  }
  _Had_Rec_Secs = 0.0f;
  _AvgVol = 0.0f;
  // Starts at the lower bound and is raised by the peaks in Listen_StateUpdate, so it ends as the
  // loudest level of this recording.
  _TalkMaxBound = _TalkMinBound;
  _AvgVol_Duration = _AvgVol_DurationStart;
  AudioSource* source = AudioSouceSet.get();
  if (source) source->Stop();
  if (Microphone::IsRecording(kDefaultMic)) {
    m_rec_end_pos = m_rec_start_pos;
    // The pre-roll counts as recorded time, so the length limit and the end of playback include
    // it.
    _Had_Rec_Secs = 0.5f;
    // Half a second of pre-roll before the level crossed the threshold.
    m_rec_start_pos = Microphone::GetPosition(kDefaultMic) - _Mic_Rec_Freq / 2;
    // The pre-roll may begin before the clip's last wrap. At position 2000 with the defaults, 2000
    // - 5000 = -3000, which becomes 147000 in a clip of 150000 samples.
    if (m_rec_start_pos < 0 && source && source->clip()) m_rec_start_pos += source->clip()->samples();
  } else {
    if (source) source->SetClip(Microphone::Start(kDefaultMic, false, _Mic_Max_Rec_Sec, _Mic_Rec_Freq));
    m_rec_start_pos = 0;
    m_rec_end_pos = 0;
  }
}

void RepeatStateMachine::Listen_StateUpdate() {
  if (EffectPlaying()) {
    ResetRecorder(true);
    SetCurrentState(AnimalsStates::Idle);
    return;
  }
  CalAvgVol();
  m_rec_end_pos = Microphone::GetPosition(kDefaultMic);
  _Had_Rec_Secs += Time::deltaTime();
  if (_AvgVol > _TalkMaxBound) _TalkMaxBound = _AvgVol;
  // The end threshold lies below the start threshold by default: a level of 0.03 keeps a recording
  // going but would not start one. Quiet must last the full 0.8 s, as a louder frame resets the
  // countdown.
  if (_AvgVol > _RecEndThre) _AvgVol_Duration = _AvgVol_DurationStart;
  else _AvgVol_Duration -= Time::deltaTime();
  // Stopping 0.6 s short of the clip's length keeps the looping recording from running over its
  // own beginning. With 15 s the limit is reached at 14.4 s, pre-roll included.
  if (_AvgVol_Duration <= 0.0f || _Had_Rec_Secs + 0.6f >= static_cast<float>(_Mic_Max_Rec_Sec)) {
    SetCurrentState(AnimalsStates::Speak);
  }
}

void RepeatStateMachine::Listen_ExitState() {
  if (GLAniController* ani = PlayerAni.get()) ani->MEndMicListenAnimation();
}

// ---- Speak ----

void RepeatStateMachine::Speak_EnterState() {
  if (GLAniController* ani = PlayerAni.get()) ani->MStartMicSpeakAnimation();
  _Had_Ply_Secs = 0.0f;
  _AvgVol = 0.0f;
  AudioSource* source = AudioSouceSet.get();
  // Without a source nothing plays, and the next Speak_StateUpdate returns to Idle.
  if (!source) return;
  source->Stop();
  source->SetLoop(false);
  source->SetMute(false);
  AudioClip* clip = source->clip().get();
  if (Microphone::IsRecording(kDefaultMic) && clip) {
    // The microphone is stopped before the clip is rewritten, so it cannot write over the
    // rearranged samples. The end position was saved in Listen and does not depend on it.
    Microphone::End(kDefaultMic);
    // The recording may wrap past the end of the looping clip: lay it out from sample 0, in order.
    const int total = clip->samples();
    // From start 147000 to end 20000 the difference is -127000, so n becomes 23000 samples. The
    // first copy takes k = 3000 up to the clip's end, the second the other 20000 from sample 0.
    int n = m_rec_end_pos - m_rec_start_pos;
    if (n < 0) n += total;
    n = std::clamp(n, 0, total);
    const int start = std::clamp(m_rec_start_pos, 0, total);
    const int k = std::min(n, total - start);
    rearranged_.assign(static_cast<std::size_t>(n), 0.0f);
    clip->GetData(rearranged_.data(), k, start);
    if (n > k) clip->GetData(rearranged_.data() + k, n - k, 0);
    // Only the first n samples are replaced. Older sound stays behind them, which is why
    // Speak_StateUpdate ends playback by time instead of waiting for the clip to finish.
    clip->SetData(rearranged_.data(), n, 0);
  }
  if (clip) source->Play();
}

void RepeatStateMachine::Speak_StateUpdate() {
  if (EffectPlaying()) {
    ResetRecorder(true);
    SetCurrentState(AnimalsStates::Idle);
    return;
  }
  AudioSource* source = AudioSouceSet.get();
  if (source) {
    source->GetOutputData(m_dataForCalAvgVol.data(), static_cast<int>(m_dataForCalAvgVol.size()), 0);
    _Had_Ply_Secs = source->time();
  }
  // The range is 0 when no peak rose above the lower bound; the test avoids dividing by it.
  const float range = _TalkMaxBound - _TalkMinBound;
  _TalkValNormal = range > 0.0f ? std::clamp((_AvgVol_Dragged - _TalkMinBound) / range, 0.0f, 1.0f) : 0.0f;
  // Playback ends a third of the closing silence before the recording's end; a source that stopped
  // (or is gone) ends it too, so the recorder never waits for a playback that cannot come.
  const bool stopped = !source || !source->isPlaying();
  // With the default 0.8 s of silence, a recording of 3 s ends after about 2.73 s of playback.
  if (_Had_Ply_Secs >= _Had_Rec_Secs - _AvgVol_DurationStart / 3.0f || stopped) {
    SetCurrentState(AnimalsStates::Idle);
  }
}

void RepeatStateMachine::Speak_ExitState() {
  if (GLAniController* ani = PlayerAni.get()) ani->MEndMicSpeakAnimation();
  // Clearing both levels keeps the loudness of this round from carrying over into Idle.
  _AvgVol = 0.0f;
  _AvgVol_Dragged = 0.0f;
}

// ---- PlayAction and Stop ----

void RepeatStateMachine::PlayAction_EnterState() {
  // The microphone is left alone here; OnDisable stops it separately. The update does nothing, so
  // this state lasts until SetCurrentState is called from elsewhere.
  EndMicAnimations();
  if (AudioSource* source = AudioSouceSet.get()) source->Stop();
}

// Recording starts afresh, but this state has no update action to watch the level, so sound does
// not lead to Listen from here.
void RepeatStateMachine::Stop_EnterState() { ResetRecorder(true); }
