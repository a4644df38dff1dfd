#pragma once

// The address the math quiz's "More" button opens.
extern const char* const kMoreGamesUrl;

// Registers "SelectLittleGameScene", "Game2048", "GameMath", "GameCar" and "GameMemory".
void RegisterMiniGameScenes();
