#include "screens/ui_hud.h"

void UIHUD::Awake() { instance = this; }

void UIHUD::ChangeCurrentLevel(int /*level*/) {}
void UIHUD::ChangeCurrentCoin(int /*coin*/) {}
void UIHUD::ChangeCurrentProExp(float /*current_exp*/, float /*max_exp*/) {}
