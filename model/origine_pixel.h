#pragma once
// The own renderer's view origin in pixels, set by the drawing window
// before it paints with its own renderer; painters subtract it from
// coordinates already divided by the scale.

#include "platform/base/types.h"  // TPoint

extern TPoint origine_pixel;
