#pragma once

#include <memory>

class SongData;

// The guitar game's song "Practice": 120 beats a minute, no start offset, 20 s of made music (a click on
// every beat), tap notes on beats 8 to 31 walking over the strings, and a 2-beat sustained note at beat 34.
// A fresh chart on every call; the music is made once and shared.
std::shared_ptr<SongData> MakePracticeSong();
