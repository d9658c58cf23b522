#pragma once
// Writing a picture straight into the surface a copy would write it to.

#include "platform/base/types.h"  // HDC, POINT

namespace platform {
struct Surface;
// For a renderer that would BitBlt a w x h picture of 32-bit words to (0, 0)
// of dc with SRCCOPY: the 32-bit surface dc draws into, when that copy would
// write every pixel one to one as it is (no stretch or flip, nothing
// clipped away by the surface's edges, a paint rectangle or a clip region,
// a colour bitmap), and in `origin` the device pixel logical (0, 0) falls
// on. nullptr otherwise: the caller blits. The caller may then write the
// picture's rows straight into the surface (from any thread) under the
// surface's lock, and marks them dirty, as the blit would have.
Surface* whole_copy_target(HDC dc, int w, int h, POINT& origin);
}  // namespace platform
