#pragma once
// g_base: the copy of a whole bitmap onto a device context.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // HDC, HBITMAP

// Copies the whole bitmap (its own width and height) to (x, y) of the
// device context, source copy, through a compatible memory context.
void Rozo_bitmap(HDC dc, HBITMAP bitmap, std::int32_t x, std::int32_t y);
