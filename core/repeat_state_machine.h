#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GLAniController;
class PetData;

// Talk-back: while enabled (the selected cat faces the player) the microphone records into a looping clip;
// a loud enough level starts a recording with half a second of pre-roll, a stretch of silence or a nearly
// full clip ends it, and the cat plays it back. An effect sound of the game, or a sleeping cat, drops it.
// The states' actions are found by name ("Listen_EnterState") among the component's methods.
class RepeatStateMachine : public Behaviour {
 public:
  enum class AnimalsStates { Idle = 0, Listen = 1, Speak = 2, PlayAction = 3, Stop = 4 };
  using Action = std::function<void()>;

  struct State {
    Action DoStateUpdate;
    Action enterState;
    Action exitState;
    std::optional<AnimalsStates> currentState;
  };

  float _RecEndThre = 0.02f;
  float _RecStaThre = 0.05f;
  int _Mic_Rec_Freq = 10000;
  int _Mic_Max_Rec_Sec = 15;
  float _TalkMinBound = 0.0f;
  float _TalkMaxBound = 0.1f;
  float _TalkValNormal = 0.0f;
  float _Had_Lis_Secs = 0.0f;
  float _Had_Rec_Secs = 0.0f;
  float _Had_Ply_Secs = 0.0f;
  float _AvgVol = 0.0f;
  float _AvgVol_Dragged = 0.0f;
  float _AvgVol_Duration = 1.0f;
  float _AvgVol_DurationStart = 0.8f;
  Handle<AudioSource> AudioSouceSet;
  Handle<GLAniController> PlayerAni;
  Handle<PetData> _petdata;
  float timeEnteredState = 0.0f;
  State state;
  std::optional<AnimalsStates> lastState;
  std::map<AnimalsStates, std::map<std::string, Action>> _cache;
  std::vector<float> m_dataForCalAvgVol = std::vector<float>(256, 0.0f);
  int m_rec_start_pos = 0;
  int m_rec_end_pos = 0;

  RepeatStateMachine();

  std::optional<AnimalsStates> currentState() const { return state.currentState; }
  // A value other than the current one leaves that state (its exit action) and enters the new one.
  void SetCurrentState(AnimalsStates value);

  Action ConfigureDelegate(std::string_view methodRoot, Action Default);
  void ConfigureCurrentState();
  void ChangingState();
  void StateUpdate();
  void DoNothing() {}

  // The peak of the latest 256 microphone samples; also moves the slowly falling level.
  float CalAvgVol();

  void Idle_EnterState();
  void Idle_StateUpdate();
  void Idle_ExitState() {}
  void Listen_EnterState();
  void Listen_StateUpdate();
  void Listen_ExitState();
  void Speak_EnterState();
  void Speak_StateUpdate();
  void Speak_ExitState();
  void PlayAction_EnterState();
  void PlayAction_StateUpdate() {}
  void PlayAction_ExitState() {}
  void Stop_EnterState();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  static void RegisterMethods(MethodTable& t);
  static const char* StateName(AnimalsStates s);

 private:
  // Ends the recording and drops its clip; with `restart`, records again into a new looping clip.
  void ResetRecorder(bool restart);
  bool EffectPlaying() const;
  bool Sleeping() const;
  void TakeOwnSource();
  void EndMicAnimations();
  std::vector<float> rearranged_;
};
