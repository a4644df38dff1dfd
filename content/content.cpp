#include "content/content.h"

void RegisterGameContent() {}
