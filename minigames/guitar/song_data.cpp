/*
 * Finds, inserts and removes chart notes while keeping them sorted by Time, and works out the
 * song's length from its music.
 */
#include "minigames/guitar/song_data.h"

#include "minigames/guitar/my_math.h"

int SongData::GetNoteIndex(float time, int stringIndex) const {
  for (std::size_t i = 0; i < Notes.size(); ++i) {
    if (Notes[i].Time > time) return -1;
    if (Notes[i].Time == time && Notes[i].StringIndex == stringIndex) return static_cast<int>(i);
  }
  return -1;
}

void SongData::RemoveNote(int index) {
  if (index >= 0 && index < static_cast<int>(Notes.size())) Notes.erase(Notes.begin() + index);
}

// A failed lookup gives -1, which the index overload ignores.
void SongData::RemoveNote(float time, int stringIndex) { RemoveNote(GetNoteIndex(time, stringIndex)); }

int SongData::AddNote(float time, int stringIndex, float length) {
  // Without music the length is 0, so a note after beat 0 is refused.
  if (time > GetLengthInBeats()) return -1;
  // The scan passes notes of equal Time: with notes at 1, 2, 2 and 3, a new one at 2 goes in at
  // index 3.
  std::size_t i = 0;
  while (i < Notes.size() && Notes[i].Time <= time) ++i;
  Notes.insert(Notes.begin() + static_cast<std::ptrdiff_t>(i), Note{time, stringIndex, length});
  return static_cast<int>(i);
}

float SongData::GetLengthInSeconds() const { return BackgroundTrack ? BackgroundTrack->length() : 0.0f; }

float SongData::GetLengthInBeats() const { return MyMath::SecondsToBeats(GetLengthInSeconds(), BeatsPerMinute); }
