#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/time/routine.h"
#include "minigames/guitar/control_input.h"
#include "minigames/guitar/song_player.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class GameObject;
class Renderer;
class SongData;
class Transform;
class UILabel;
struct Note;

// The guitar game: a song's notes slide down a 20-unit neck on five strings, one beat every 20/6 units, and
// are struck by pressing their string while they cross the hit zone near the player's end. Hits build a
// streak that raises the multiplier; a miss breaks it. Sustained notes keep scoring while their string is
// held. The song's coins are paid and the best score stored when the song ends.
class GuitarGameplay : public Behaviour {
 public:
  static constexpr float kNeckLength = 20.0f;
  static constexpr float kHitZoneBeginning = 2.4f;
  static constexpr float kHitZoneEnd = 0.95f;
  static constexpr float kBeatsShownAhead = 6.0f;
  static inline const std::string kBestScoreKey = "Sound_Game";

  Prefab NoteTemplate{"NoteBody"};
  std::vector<std::shared_ptr<SongData>> Playlist;
  Handle<GameObject> GuitarNeckObject;
  Handle<::ControlInput> ControlInput;
  Handle<SongPlayer> Player;
  std::vector<Handle<GameObject>> NoteObjects;
  std::vector<Color> Colors;
  float Score = 0.0f;
  float Best_Score = 0.0f;
  float Multiplier = 1.0f;
  float Streak = 0.0f;
  float MaxStreak = 0.0f;
  float NumNotesHit = 0.0f;
  float NumNotesMissed = 0.0f;
  int coin_num = 0;
  std::array<bool, 5> HasHitNoteOnStringIndexThisFrame{};
  Handle<UILabel> score_label, score_best_label, coin_label, coin_finished_label, TimeText;

  void Start() override;
  void Update() override;

  // False, with an error, when the entry is missing or not playable: no music, or a note off the strings.
  bool StartPlaying(int playlistIndex);
  void StopPlaying();
  void OnSongFinished();
  Routine StartAudio(float delay);
  Color GetColor(int index);
  static Vector3 GetStartPosition(int stringIndex);
  static float GetGuitarNeckLength() { return kNeckLength; }
  static float GetHitZoneBeginning() { return kHitZoneBeginning; }
  static float GetHitZoneEnd() { return kHitZoneEnd; }
  float GetNeckMoveOffset() const;
  float GetScore() const { return Score; }
  int GetCoin() const { return coin_num; }
  float GetMaximumStreak() const { return MaxStreak; }
  float GetNumNotesHit() const { return NumNotesHit; }
  float GetNumNotesMissed() const { return NumNotesMissed; }
  const std::vector<std::shared_ptr<SongData>>& GetPlaylist() const { return Playlist; }
  void ResetGameStateValues();
  void SetInGameUserInterfaceVisibility(bool) {}

  // The playlist entry of the latest start; -1 before the first.
  int currentSong() const { return currentSong_; }
  // Whether an entry can be played, with the reason logged when it cannot.
  bool IsPlayable(int playlistIndex) const;

  Routine DisplayCountdown();
  Routine DisplayText(std::string text, float duration, float fade);

  static void RegisterMethods(MethodTable& t);

 private:
  struct NoteView {
    Renderer* renderer = nullptr;
    Renderer* trail = nullptr;
    Transform* transform = nullptr;
  };

  void UpdateColorsArray();
  void CreateNoteObjects();
  void CreateTrailObject(GameObject* noteObject, const Note& note);
  void DestroyNoteObjects();
  void ResetHasHitNoteOnStringIndexArray();
  void UpdateNeckTextureOffset(float beat);
  void UpdateNotes(float beat);
  void UpdateNotePosition(const NoteView& v, const Note& note, float beat);
  bool IsNoteHit(const NoteView& v, const Note& note, const std::array<bool, 5>& justPressed) const;
  static bool IsInHitZone(float z) { return z > kHitZoneEnd && z < kHitZoneBeginning; }
  void WasNoteMissed(const NoteView& v);
  void HideNote(std::size_t index);
  void StartTrailHitRoutineForNote(std::size_t index);
  Routine TrailHitRoutine(std::size_t noteIndex, Handle<Transform> trail);
  void ShowFireParticlesForNote(std::size_t index);
  Routine ShowFireParticles(int stringIndex);
  void UpdateGuiScore();
  void UpdateGuiMultiplier();
  const NoteView* View(std::size_t index) const;
  float Beats(float seconds) const;
  float Seconds(float beats) const;
  static void SetLabel(const Handle<UILabel>& label, const std::string& text);
  GameObject* StringChild(int stringIndex, const char* child) const;

  std::shared_ptr<SongData> song_;  // the song of the latest start
  std::vector<NoteView> views_;     // the renderers and transforms of NoteObjects, same index
  int currentSong_ = -1;
  long long shownScore_ = -1;  // what the labels show, -1 before the first frame of a play
  int shownCoins_ = -1;
  bool notesInOrder_ = true;  // the chart of the latest build is in time order
  bool paid_ = true;  // the song of the latest start has paid
};
