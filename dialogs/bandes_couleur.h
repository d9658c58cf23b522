#pragma once
// The colour strips and the light-colour disc: three small windows that
// give the selection a colour with one click (left: fill, right: line) and
// report the colour under the mouse on the status line.
//   TWin_Vertical_color              the 20-pixel column the main frame keeps
//                                    beside the drawing window (hues down,
//                                    lightness across, or a grey scale)
//   Tverticaly_color_gradian_window  a small floating strip of one colour's
//                                    hue from light to dark (the colour
//                                    palette window's X button)
//   TWin_Ray_as_ligth_color          the disc "Les couleurs de lumières"
//                                    (the tool palette's preview window);
//                                    Ctrl-click draws rings of circles

#include <cstdint>  // int32_t

#include "framework/wbase.h"  // Twindow

// The vertical strip's colour of (x, y) in W × H.
COLORREF Couleur_de_la_bande_verticale(std::int32_t x, std::int32_t y, std::int32_t W, std::int32_t H, bool degriser);
// The light disc's colour of (x, y) in W × H, 0xFFFFFFFF outside the disc.
COLORREF Couleur_du_disque_de_lumiere(std::int32_t x, std::int32_t y, std::int32_t W, std::int32_t H);
// The Ctrl-click figure: rings of radius 0, 64, ..., 960 twips about
// (5000, 5000), 37 circles each, into the active layer of the drawing.
// False when there is no active layer.
bool Dessiner_les_anneaux_de_lumiere();

class TWin_Vertical_color : public Twindow {
 public:
  explicit TWin_Vertical_color(TWinbase* owner);
  ~TWin_Vertical_color() override;  // clears fenetre_verticale_de_couleur

  LongBool degriser = 0;

  DWORD Getstyle() override;  // WS_CHILD | WS_VISIBLE
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  COLORREF Get_color(const TMessage& msg);
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
};

// The frame's vertical strip; nil while it does not exist.
extern TWin_Vertical_color* fenetre_verticale_de_couleur;

class Tverticaly_color_gradian_window : public Twindow {
 public:
  Tverticaly_color_gradian_window(TWinbase* owner, COLORREF couleur);

  COLORREF ma_couleur = 0;

  std::string GetClassName() override;  // "DD_Tverticaly_color_gradian_window"
  DWORD Getstyle() override;            // WS_POPUP | WS_VISIBLE
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
};

class TWin_Ray_as_ligth_color : public Twindow {
 public:
  explicit TWin_Ray_as_ligth_color(TWinbase* owner);

  std::string GetClassName() override;  // "Win_the_time_is_ligth_color"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
};
