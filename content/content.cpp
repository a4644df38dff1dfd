#include "content/content.h"

#include "content/scenes/home_scenes.h"

void RegisterGameContent() { RegisterHomeScenes(); }
