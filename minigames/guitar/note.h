#pragma once

// One note of a chart.
struct Note {
  float Time = 0.0f;     // the note's beat, from the chart's beat 0
  int StringIndex = 0;   // 0 to 4
  float Length = 0.0f;   // in beats; 0 for a tap note
};
