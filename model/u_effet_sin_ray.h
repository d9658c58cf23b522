#pragma once
// The sine-ray gradient of a point-array shape (gradient kind 5 of the
// stepped GDI fills): bands with wavy (cosine) edges over the style's box,
// each filled with a solid brush of the gradient stops' colour at its
// place, drawn with the device context's current pen and raster operation
// in document units through its mapping.

#include "platform/base/types.h"  // HDC

class tforme_color;

// The angle of the style's gradient chooses the layout: 0 horizontal bands,
// 90 vertical, any other diagonal. Nothing without gradient stops. dc2 is
// not used.
void effet_sin_ray(HDC dc, HDC dc2, tforme_color* style);

// The three layouts, for a style that has gradient stops: bands moving
// down (horizontal waves), moving right (vertical waves, counted by the
// box's height) and moving right across the gradient's angle (diagonal).
void effet_sin_ray_horizontal(HDC dc, tforme_color* style);
void effet_sin_ray_vertical(HDC dc, tforme_color* style);
void effet_sin_ray_diagonale(HDC dc, tforme_color* style);
