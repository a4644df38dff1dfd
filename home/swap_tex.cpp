#include "home/swap_tex.h"

void Swap_Tex::SetCurrentFace(int /*tag*/) {}
