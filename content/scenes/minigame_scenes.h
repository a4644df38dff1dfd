#pragma once

// The address the math quiz's "More" button opens.
extern const char* const kMoreGamesUrl;

// Registers "SelectLittleGameScene", "Game2048" and "GameMath".
void RegisterMiniGameScenes();
