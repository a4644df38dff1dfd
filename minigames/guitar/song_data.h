#pragma once

#include "engine/audio/audio_clip.h"
#include "minigames/guitar/note.h"

#include <memory>
#include <string>
#include <vector>

// A song: its music and its chart. `Notes` stay in ascending `Time`; notes of equal `Time` keep the order
// they were added in. `AudioStartBeatOffset` beats of the music come before the chart's beat 0.
class SongData {
 public:
  std::string Name;
  std::string Band;
  float BeatsPerMinute = 120.0f;
  float AudioStartBeatOffset = 0.0f;
  std::shared_ptr<AudioClip> BackgroundTrack;
  std::vector<Note> Notes;

  // The first note at exactly `time` on `stringIndex`; the scan stops with -1 at the first later note.
  int GetNoteIndex(float time, int stringIndex) const;
  void RemoveNote(int index);
  void RemoveNote(float time, int stringIndex);
  // -1 and no change past the end of the music; else the new note's index, after every note of its time.
  int AddNote(float time, int stringIndex, float length);
  // 0 without music.
  float GetLengthInSeconds() const;
  float GetLengthInBeats() const;
};
