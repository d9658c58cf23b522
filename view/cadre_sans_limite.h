#pragma once
// A clipping rectangle that clips nothing: a shape a tool paints over it
// while the mouse moves is painted whole.

#include "platform/base/types.h"  // TRect

inline constexpr TRect kSansLimite{-2147483647, -2147483647, 2147483647, 2147483647};
