/*
 * Keeps the flag in game-wide state, so setting it needs no panel.
 */
#include "screens/ui_panel_alerm.h"

#include "core/gamedata_value.h"

void UIpanelAlerm::SetEatIsHide(bool var) { GamedataValue::eat_alerm_can_hide = var; }
