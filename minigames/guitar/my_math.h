#pragma once

// Beats of a song and seconds.
struct MyMath {
  static float SecondsToBeats(float seconds, float bpm) { return seconds * bpm / 60.0f; }
  static float BeatsToSeconds(float beats, float bpm) { return beats * 60.0f / bpm; }
};
