#pragma once
// The widgets of the dimension panel and of the index bubble:
//   - the five dimension-offset buttons (10 to 50 mm), which set, or with
//     Shift / Ctrl nudge, the distance of the dimension line of the
//     selected paths and light up as a gauge of the present distance;
//   - the wind rose, which turns an index bubble's leader to the angle of
//     the pointer, and the ruler that sets the leader's length.

#include <cstdint>

#include "panels/centre_tuiles.h"  // TEchap

class TForme;

// ---- dimension-offset buttons -------------------------------------------------------------

class TPlot_cota_un : public TRectControle {
 public:
  // The rectangle (x, y)-(x + 20, y + 14); label and comment the text.
  TPlot_cota_un(std::int32_t x, std::int32_t y, const std::string& texte);
  virtual std::int32_t get_num() const { return 10; }
  virtual COLORREF get_color() const { return RGB(251, 156, 9); }
  void paint(HDC dc, const TRect& client) override;
  // Lit (rounded rectangle in its colour) when the last selected path's
  // distance in whole millimetres is at least n.
  void paint_dim(HDC dc, std::int32_t n);
  bool clic(TPoint p, bool droit) override;
};
class TPlot_cota_deux : public TPlot_cota_un {
 public:
  using TPlot_cota_un::TPlot_cota_un;
  std::int32_t get_num() const override { return 20; }
  COLORREF get_color() const override { return RGB(255, 0, 0); }
};
class TPlot_cota_trois : public TPlot_cota_un {
 public:
  using TPlot_cota_un::TPlot_cota_un;
  std::int32_t get_num() const override { return 30; }
  COLORREF get_color() const override { return RGB(0, 255, 0); }
};
class TPlot_cota_quatre : public TPlot_cota_un {
 public:
  using TPlot_cota_un::TPlot_cota_un;
  std::int32_t get_num() const override { return 40; }
  COLORREF get_color() const override { return RGB(0, 0, 255); }
};
class TPlot_cota_cinq : public TPlot_cota_un {
 public:
  using TPlot_cota_un::TPlot_cota_un;
  std::int32_t get_num() const override { return 50; }
  COLORREF get_color() const override { return RGB(255, 255, 0); }
};

// One element under one button: a path gets a dimension when it has none
// and its distance set to the button's (round(n / 25.4 × 1440) twips);
// with Shift it grows by 128 twips, with Ctrl it shrinks by 128, and a
// Ctrl or Shift click of the 10 mm button on a path exactly at 567 removes
// the dimension. Other elements are skipped; true when the path changed.
bool Apply_cota(TForme* element, const TPlot_cota_un& bouton, bool shift, bool ctrl);
// Whether a button of `n` mm is lit for a distance of `taille` twips.
bool Plot_cota_allume(std::int32_t taille, std::int32_t n);

// ---- wind rose and pointer-length ruler -------------------------------------------------------

class TRose_des_vents : public TEchap {
 public:
  using TEchap::TEchap;
  double angle = 0;  // radians, the last angle chosen by a click
  bool button_down = false;
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
  bool situer(TPoint p) override;
  bool down(TPoint p) override;
  bool up(TPoint p) override;
  // The index bubble turned to `a` (radians) round its bubble.
  void tourner(double a);
  // The rose as the pointer over it shows it: its spokes, the needle to the
  // pointer's angle and that angle in degrees, drawn on `cible`.
  void survol(HDC cible);
};

class TLength_indice : public TRose_des_vents {
 public:
  TLength_indice(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas);
  std::int32_t longeur = 100;  // tens of twips, and the marker's offset in pixels
  void paint(HDC dc, const TRect& client) override;
  bool clic(TPoint p, bool droit) override;
  bool situer(TPoint p) override;
  bool down(TPoint p) override;
};

// The leader length the ruler keeps for the whole run (100 at start).
extern std::int32_t longueur_de_l_indice;

// With Shift the angle (radians) rounded to 5°, else with Ctrl to 15°,
// else unchanged.
double arrondir(double angle, bool shift, bool ctrl);

// The index bubble `indice` (a Tforme_indice of 3 or 4 members) with its
// leader turned to `angle` round its bubble: the small bubble (4 members)
// moves onto the big one's rim; the leader starts on the rim and runs
// `longueur` twips (0: the default of the arrangement). `bulles` false
// leaves the bubbles where they are. False for any other arrangement.
bool Orienter_l_indice(TForme* indice, double angle, std::int32_t longueur, bool bulles);
