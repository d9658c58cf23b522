#pragma once
// The divadudidiv strip window `twindow_divadudidiv` ("Divadudidiv"): a
// colour strip, hue from left to right and lightness from top to bottom, at
// a saturation of its own (the wheel: ±0.12 a notch within 0..1; the middle
// button back to 1). A left press gives the colour under the pointer to the
// selection as fill colour, a right press as pen colour (fill for decorative
// line styles); keeping the button down recolours continuously; releasing
// the right button keeps the colour as the default stroke colour.
// The main frame makes it on its first layout; the framework finds it
// through `window_divadudidiv` (framework/divadudidiv_panel.h).
//
// The colour under the pointer comes from the strip's own rule, the one the
// cache is painted with, so texts drawn over the strip do not change it.

#include <cstdint>

#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "framework/cached_window.h"   // TMoving_Paint_Capture

class twindow_divadudidiv : public TMoving_Paint_Capture {
 public:
  explicit twindow_divadudidiv(TWinbase* owner);
  ~twindow_divadudidiv() override;  // frees bitmap_cacher

  LongBool souris_capturer = 0;
  LongBool gauche = 0;
  double saturation = 1.0;
  POINT size_of_divadudidiv{-1, -1};
  TFastBitmap2 bitmap_cacher;

  std::string GetClassName() override;  // "TDerodez_Window_Divadudidiv"
  DWORD Getstyle() override;            // child only: shown by the main frame
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;

  COLORREF Get_Mouse_color(const TMessage& msg);
  // A new saturation: the cached strip is discarded.
  void Changer_la_saturation(double s);
};

// The saturation after a wheel delta d: within 0..1, d / 1000 a step.
double Saturation_apres_la_molette(double s, std::int32_t d);
// The selected elements of the active layer recoloured by a right press:
// decorative line styles take c as fill, plain ones as pen. True when one
// changed.
bool Recolorer_au_pinceau(COLORREF c);
// Invalidates the colour palette window among the frame's children.
void Redessiner_la_fenetre_des_couleurs();
