#pragma once

// Registers every scene and prefab of the game with the engine, in the build's order.
void RegisterGameContent();
