#pragma once
// The divadudidiv panel `twpanel_divadudidiv` ("Divadudidiv", title bar
// `twtitle_palette_chrome`): a colour field, hue from top to bottom and
// lightness from left to right at the saturation of its slider, recomputed
// at every paint, with the read-outs of the colour under the pointer (HLS,
// CMYK, "rgb(", hexadecimal, nearest name) on the half away from it and a
// colour bar. Left click: fill colour; right: pen colour; dragging recolours
// the selection; Shift/Ctrl: colour filter of the selected bitmaps or the
// grey rendering. The wheel coarsens the field into cells.
//
// `twpanel_chrome_slider` ("Slider_chrome") is the saturation slider beside
// it: drag, wheel (×1.2 / ×0.8, unbounded), right click back to 1.
//
// The colour "under the pointer" is read from the field's own rule
// (Couleur_du_champ_divadudidiv), the function that paints it, so it is
// right whatever covers the window.

#include <cstdint>
#include <memory>

#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "panels/wpanel_16_millions.h"

class TBitmap;

class twpanel_divadudidiv : public twpanel_16_millions_of_color {
 public:
  explicit twpanel_divadudidiv(TWinbase* owner);
  ~twpanel_divadudidiv() override;

  std::int32_t granularite = 1;  // cell size, 1..32
  LongBool monochrome = 0;
  LongBool gauche = 0;           // the last button pressed was the left one
  std::unique_ptr<TBitmap> image_before;  // the bitmap before the real-time filter preview

  std::string GetClassName() override;  // "TPanel_Divadudidiv_Complet"
  DWORD Getstyle() override;            // no scroll bar
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  HFONT Avec_quelle_caractere() override;  // "Divadudidiv" (20)
  // The field does not scroll: no scroll bar is given to it.
  void Regler_lascensseur() override {}
  HFONT Avec_quelle_caractere_small();     // "Divadudidiv font small" (14)
  HFONT Avec_quelle_caractere_fatten();    // "Divadudidiv font fatten" (22), narrow

  // The colour at the message's point: the field's colour there, black
  // outside the panel.
  COLORREF Get_color(const TMessage& msg);
  COLORREF Couleur_au_point(POINT p);
  // One read-out line at y (mirrored to the bottom while the pointer is in
  // the upper half), bold or not.
  void Affiche_cette_string(HDC dc, const std::string& texte, std::int32_t y, bool gras, POINT p, std::int32_t W,
                            std::int32_t H);

 private:
  void recolorer(COLORREF c);
};

// The saturation slider.
class twpanel_chrome_slider : public TMoving_Paint_Capture {
 public:
  explicit twpanel_chrome_slider(TWinbase* owner);
  ~twpanel_chrome_slider() override;

  double saturation = 1.0;
  bool button_down = false;

  DWORD Getstyle() override;
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;
};

// The field of W × H into `b` (24-bit, made here): one colour per pixel by
// Couleur_du_champ_divadudidiv. Nothing for H <= 2.
void Calculer_le_champ_divadudidiv(TFastBitmap2& b, std::int32_t W, std::int32_t H, std::int32_t g, double saturation,
                                   bool monochrome);
// The slider's saturation for a pointer at x over a width W: x / W within
// 0..1, snapped to whole 5 % with Ctrl.
double Saturation_du_glisseur(std::int32_t x, std::int32_t W, bool ctrl);
// The slider's text: round(S × 100), "%" unless S is exactly 1.
std::string Texte_du_glisseur(double S);

extern twpanel_chrome_slider* wpanel_chrome_slider;
