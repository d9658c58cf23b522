#pragma once
// The ribbon as the tools reach it: the selection box it shows beside its
// commands (a rectangle, or a circle's centre and radius, or the steering
// picture when nothing is chosen) and the window to repaint once it is fed.
// Nil while the program shows no ribbon.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // HWND, TRect

struct TWin_ruban_boite {
  bool show_gouvernaile = false;  // nothing selected: the steering picture
  // The steering place shows the picture editing button (one picture
  // selected): a click there edits the picture. Set by the ribbon's paint.
  bool bool_show_bitmap_tool = false;
  TRect rect_selection{0, 0, 0, 0};  // twips; with plutot_rect false, left/top are a circle's centre
  bool plutot_rect = false;
  std::int32_t rayon = 0;  // twips, for a circle
  bool cercles_par_le_centre = false;  // circles are shown by centre and radius
  HWND fenetre = nullptr;  // repainted after each change
};

extern TWin_ruban_boite* Win_ruban;
