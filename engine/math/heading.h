#pragma once

#include "engine/math/quaternion.h"

// The heading of a rotation on the x-z plane in degrees, measured from +z toward +x; for a rotation that looks
// straight up or down, taken from its right axis.
float HeadingDegrees(const Quaternion& q);
