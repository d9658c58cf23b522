#pragma once
// Interpoline (`my_interpoline`): paints the inside of a closed path with
// colours diffused from the other selected paths. Every inside pixel takes
// the mean of the pen colours of the nearby sources, each faded towards
// the shape's fill colour with its distance. The result is a bitmap
// element over the shape's frame; the shape and its sources are deleted.
// Distances are twips; pixels follow the view's mapping at the given zoom.

#include <cstdint>

#include "platform/base/types.h"  // HWND, COLORREF

class tcol_plan;

// A pixel keeps at most this many source colours; further sources are
// left out (the mean would otherwise overrun its list).
inline constexpr std::int32_t kCouleurs_par_pixel = 128;

// The operation on the active layer of `dessin`; `fenetre` gives the
// device for the mapping, `fond` the background of the off-screen image.
// Nothing when the last selected element is not a closed path.
void Interpoline(tcol_plan* dessin, HWND fenetre, COLORREF fond, double zoom);
