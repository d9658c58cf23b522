#pragma once
// The plain hue turn of a whole picture, in place and serial.

#include <cstdint>  // int32_t

class TBitmap;

// Every pixel's hue turned by `degres` (wrapped into 0 .. 360); lightness
// and saturation kept. Serial, in place.
void Decaler_les_teintes(TBitmap* image, std::int32_t degres);
