#pragma once
// The direction pad `Twindow_supplement_directionnelle`: a small tool window
// showing four arrows read from "bin\directionelle.ato"; the arrow under the
// mouse is highlighted and a click scrolls the drawing window one page (one
// line with Ctrl or Shift) in its direction. The drawing window keeps it in
// `une_fenetre_directionnelle` (command 9481).

#include <memory>  // unique_ptr
#include <string>

#include "framework/wbase.h"      // Twindow
#include "platform/base/types.h"  // TRect, TPoint

class TCalque;
class TForme;
class tcol_plan;
class TDisque_window_base;

// One arrow of the pad, by its index in the arrows file's layer.
struct Tfleche_de_direction {
  COLORREF couleur, couleur_survol;  // Windows RGB
  const char* texte;                 // the status text on hover
  UINT message;                      // WM_HSCROLL or WM_VSCROLL to the drawing window
  WPARAM code_page, code_ligne;      // without / with Ctrl or Shift
};
extern const Tfleche_de_direction Fleches_de_direction[4];

// The pad's drawing is moved by this before it is drawn or hit, in twips.
inline constexpr TPoint kDecalageDesFleches{-1400, -1600};
// Twips a pixel the arrows are drawn at.
inline constexpr double kEchelleDesFleches = 43.0;

// Recolours a shape: a group's members one by one (its rectangle becomes
// the accumulated one), a path shape's pen and first brush, widening the
// accumulated rectangle a by every point of its two-ring point arrays.
void Set_color_a_cette_element(TForme* forme, COLORREF couleur, TRect& a);
// The pad is closing (its command or a system close): the drawing window
// forgets it, stores it closed and unchecks its menu item.
void Oublier_la_fenetre_directionnelle(TDisque_window_base& w);
// The empty accumulated rectangle callers start with.
inline constexpr TRect kRectangleVide{2147483647, 2147483647, -2147483647, -2147483647};

class Twindow_supplement_directionnelle : public Twindow {
 public:
  // Creates the pad at (x, y) screen, owned by the drawing window.
  Twindow_supplement_directionnelle(TDisque_window_base* disque, std::int32_t x, std::int32_t y, std::int32_t largeur,
                                    std::int32_t hauteur);
  // The private drawing goes; the drawing window forgets the pad.
  ~Twindow_supplement_directionnelle() override;

  TCalque* un_calque = nullptr;  // "Directionelle": the arrows' layer, owned by the private drawing
  std::unique_ptr<tcol_plan> acol_des_plans_directionnelle;
  bool bool_lecture_ok = false;  // the arrows file was read
  TRect rect_close_this_window{0, 0, 0, 0};
  TRect rect_aide_this_window{0, 0, 0, 0};
  TDisque_window_base* disque = nullptr;  // the drawing window; nil once it is gone

  std::string GetClassName() override { return "Win_zorid_Direction"; }
  DWORD Getstyle() override;    // WS_POPUP | WS_VISIBLE | WS_CAPTION
  DWORD Getexstyle() override;  // topmost tool window
  void Setupwindow() override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;  // nothing
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

  // The arrows file: program folder + "bin\directionelle.ato".
  static std::string Fichier_des_fleches();
  // The client point p (pixels) in the pad's twips, at the scale the arrows
  // are drawn at (kEchelleDesFleches twips a pixel, origin 0).
  TPoint En_twips(TPoint p);
  // The index of the last arrow whose rectangle holds the twips point t,
  // the drawing moved by kDecalageDesFleches; -1 when none.
  std::int32_t Fleche_sous(TPoint t);
  // The arrow under the mouse (last paint); -1 when none.
  std::int32_t fleche_survolee = -1;
};
