#pragma once

#include "engine/widgets/ui_progress_bar.h"

// A progress bar the player sets.
class UISlider : public UIProgressBar {};
