#pragma once
// The hover explanations: while the mouse rests on the colour palette
// window, the tool palette and three of its controls, the overview
// satellite or the status line, the thin strip `TAide_mini` over the
// bottom of the drawing window shows two lines about that window. The
// check runs in the colour palette window's 333 ms timer
// (Twindow_Color::WMtimer, which also animates its square).

#include <cstdint>  // int32_t

#include "framework/wbase.h"  // Twindow

class TAide_mini : public Twindow {
 public:
  explicit TAide_mini(TWinbase* owner);
  ~TAide_mini() override;  // the program-wide reference goes

  std::int32_t quelle_ligne_afficher = 0;

  DWORD Getstyle() override;  // WS_POPUP | WS_VISIBLE
  void Setupwindow() override;
  // Places the strip over the bottom of the drawing window for the page.
  void Afficher_cette_option(std::int32_t page);
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
};

// The strip; nil when none exists.
extern TAide_mini* Aide_mini;

// The page for a mouse at `souris` over the window `sous_la_souris`, from
// the screen rectangles of the watched windows (empty when absent): 0..7,
// or -1 when none applies.
struct Trectangles_surveilles {
  TRect status, satellite, palette_outils, alias, reconnaissance, transparence, palette_couleurs, calques;
  HWND fenetre_status = nullptr, fenetre_satellite = nullptr, fenetre_palette_outils = nullptr,
       fenetre_palette_couleurs = nullptr, fenetre_calques = nullptr;
};
std::int32_t Page_d_explication(const Trectangles_surveilles& r, POINT souris, HWND sous_la_souris);

// The two lines of a page; empty texts for any other page.
const char* Premiere_ligne(std::int32_t page);
const char* Seconde_ligne(std::int32_t page);
