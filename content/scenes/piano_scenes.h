#pragma once

// Registers "PianoScene", the piano of the selection scene's button "3".
void RegisterPianoScene();
// Registers "PianoScene_v01", the second piano form on its own; no way of the game loads it.
void RegisterPianoTestScene();
