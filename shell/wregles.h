#pragma once
// wregles: the rulers. The view mapping of the drawing (twips to device
// pixels) and the texts of lengths, areas and volumes in the display unit
// that they share with the shapes and the drawing window are in
// model/view_mapping.h; Redessiner_les_regles is in
// framework/fenetres_du_shell.h.
//
// Document coordinates are twips (1440 to the inch). The display unit is
// `unite_affichage` (foundation/k_derodez.h). Everything here works without
// a drawing window: the pixel unit then uses the last painting zoom.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // TPoint
#include "framework/marques_des_regles.h"  // point_marque_debut, point_marque_fin
#include "framework/singleton_window.h"
#include "model/view_mapping.h"    // the view mapping, the texts in the display unit

// ---- the rulers ----------------------------------------------------------------------

// The horizontal ruler, the vertical ruler and their corner, children of
// the main frame along the drawing window's top and left edges. Each ruler
// is graduated in the display unit under map_mode (reglex, regley), with the
// drawing window's zoom, scroll origin and zero point (WM_USER+10, +9, +46),
// and marks the two marker points. A drag from the corner into the drawing
// moves the zero point there; a double click in the corner puts it back at
// the page's corner. Redraw(-1) repaints one. (shell/wregles_fenetres.cpp)
class TRegle_window : public SingletonWindowBase {
 public:
  // Installs the rulers' queries of framework/fenetres_du_shell.h.
  explicit TRegle_window(TWinbase* owner);
  // Clears the ruler global (hreglewindow, vreglewindow, oreglewindow) that names this ruler.
  ~TRegle_window() override;
  DWORD Getstyle() override;  // a visible child of the frame
  // Creates the window (placed by the frame's layout).
  void Creer_la_fenetre();
  void Redraw(std::int32_t code) override { invalidate(); }
};
class threglewindow : public TRegle_window {
 public:
  threglewindow() : TRegle_window(nullptr) {}
  explicit threglewindow(TWinbase* owner) : TRegle_window(owner) {}
  std::string GetClassName() override;  // "Zorid_Regle_H"
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
};
class tvreglewindow : public TRegle_window {
 public:
  tvreglewindow() : TRegle_window(nullptr) {}
  explicit tvreglewindow(TWinbase* owner) : TRegle_window(owner) {}
  std::string GetClassName() override;  // "Zorid_Regle_V"
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  // The open selection information dialog refreshes its coordinates, as
  // for a move over the drawing.
  void WMMousemove(TMessage& msg) override;
};
class toreglewindow : public TRegle_window {
 public:
  toreglewindow() : TRegle_window(nullptr) {}
  explicit toreglewindow(TWinbase* owner) : TRegle_window(owner) {}
  std::string GetClassName() override;  // "Zorid_Regle_O"
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMLBUTTONDBLCLK(TMessage& msg) override;
};

// The graduation of a ruler: the step between two numbered marks, in the
// display unit, and in twips; the marks between them.
struct Tgraduation {
  double pas_unite = 1;   // e.g. 1 cm, 5 cm, 0.5 inch
  double pas_twips = 0;   // the same in twips
  std::int32_t divisions = 10;
};
// The smallest 1, 2 or 5 times a power of ten of the display unit whose
// marks lie at least `ecart_minimum` pixels apart at `twips_par_pixel`.
Tgraduation Graduation_de_la_regle(double twips_par_pixel, std::int32_t ecart_minimum);

// Nil while the ruler does not exist.
extern threglewindow* hreglewindow;
extern tvreglewindow* vreglewindow;
extern toreglewindow* oreglewindow;

// The start and end of the extent being drawn (twips), marked on both
// rulers: point_marque_debut, point_marque_fin (framework/marques_des_regles.h).
