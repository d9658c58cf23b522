#pragma once
// The nine small option windows the compact tool palette stacks under its
// tool pictures. Each shows one setting of the drawing and changes it with
// a click, a right-click menu, the middle button or the wheel: the vertical
// transparency slider, the renderer switch, the dark/white interface
// switch, the page colour, the reticle switch, the ball picture, the grid
// switch, the dimension switch and the laser (neon) window.
//
// The palette creates them (constructor with the palette's window object as
// owner: each becomes a visible child of the palette's window, at position
// -1 and size 0 until the palette places it with Movewindow), places and
// hides them by its height, and repaints them. Everything they show is read
// at paint time from the switches and records of the drawing, so a repaint
// always reflects the current settings. The palette's window object owns
// them through their windows (they go with the palette's window).
//
// Sources: options_palette_transparence.cpp (slider), options_palette_alias.cpp
// (renderer), options_palette_noir_blanc.cpp (dark/white),
// options_palette_couleur.cpp (page colour), options_palette_petites.cpp
// (reticle, ball, grid, dimension), options_palette_laser.cpp (laser).

#include <cstdint>  // int32_t
#include <string>

#include "framework/cached_window.h"  // TMoving_Paint_Capture
#include "framework/wbase.h"          // Twindow

class tw_color_surgissante;

// ---- the vertical transparency slider ----------------------------------------------------
// 0 at the top (opaque, "100%"), 1 at the bottom (transparent, "0%"); the
// selected elements of the active layer follow the drag, the wheel and the
// right-click menu (commands 1000 .. 1100: "Transparence = n %").
class TSmallTransparent_slider : public TMoving_Paint_Capture {
 public:
  explicit TSmallTransparent_slider(TWinbase* owner);  // "Trans-slider"

  bool Down = false;           // the left button is held on the slider
  bool Modifier = false;       // the last move changed at least one element
  double position = 0.5;       // from the top, 0 .. 1; shown: 100 - round(100 x position)
  double old_position = 0.5;   // the position last applied to the selection

  std::string GetClassName() override;  // "QRozo_SmallTransparent_slider"
  DWORD Getstyle() override;            // WS_CHILD | WS_VISIBLE
  void WMCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;

  // v: 0 (transparent) .. 255 (opaque): position := 1 - v / 255, redrawn
  // (a failing redraw is ignored). Called by the palette.
  void Positionner_une_transparence(double v);
  // Commands 1000 .. 1100: a = command - 1000 percent.
  void Attribuer_cette_transparence(std::int32_t a);
  // "Affecter un coefficient de Transparence Pourcentage = p %" drawn
  // straight on the status line window.
  static void Afficher_cette_indice(std::int32_t p);
  // The value shown for a position: 100 - round(100 x position), kept in 0 .. 100.
  static std::int32_t Pourcentage(double position);
};

// ---- the renderer switch ---------------------------------------------------------------------
// "Alias" (own renderer), "Gdi" or "Plus"; a click or a wheel notch cycles
// GDI -> GDI+ -> own -> GDI. While it exists, small_alias_des_outils
// (view/outil_fleche_etat.h) points to it.
class TSmallAlias : public TMoving_Paint_Capture {
 public:
  explicit TSmallAlias(TWinbase* owner);  // "SmallAlias"
  ~TSmallAlias() override;

  std::string GetClassName() override;  // "C_QX_Rozo_SmallAlias"
  DWORD Getstyle() override;            // WS_CHILD | WS_VISIBLE
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;

  // The own renderer is on.
  bool is_mode_alias() const;
  // One step of the cycle (the click and the wheel).
  void Changer_de_mode();
};

// ---- the dark/white interface switch ---------------------------------------------------------
// "N/B": a click or a wheel notch toggles the dark interface; with Shift
// the document origin, with Ctrl the page frame, with both the rulers.
class TSmall_Noir_ou_blanc : public TMoving_Paint_Capture {
 public:
  explicit TSmall_Noir_ou_blanc(TWinbase* owner);  // "Zorid-White/or/black"

  std::string GetClassName() override;  // "Zorid_Rozo_Small_Noir_ou_blanc"
  DWORD Getstyle() override;            // WS_CHILD | WS_VISIBLE
  void WMCOMMAND(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;

  // The display menu (interface, page frame, origin, rulers, page borders,
  // own renderer's anti-aliasing); also opened by the renderer window.
  void Option_du_clic_droit();
};

// ---- the page colour -------------------------------------------------------------------------
// The page colour, with the outer colour in a small square at the bottom
// right; a click opens the pop-up colour chooser, the wheel turns the hue
// (Shift: lightness, Ctrl: saturation).
class TSmallParamColor : public TMoving_Paint_Capture {
 public:
  explicit TSmallParamColor(TWinbase* owner);  // "SmallParamColor"
  ~TSmallParamColor() override;               // closes an open chooser

  bool actualiser_l_externe = false;            // the next colour goes to the outer colour
  TRect rect_border_cadre_color{0, 0, 0, 0};    // the outer-colour square, set at each paint
  tw_color_surgissante* color_surgissante = nullptr;  // the open chooser, or nil (not owned)

  std::string GetClassName() override;  // "QRozo_Small_Paramètre"
  DWORD Getstyle() override;            // WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;  // the chosen colour (LParam)
  void WMuser_child_window_close(TMessage& msg) override;  // the chooser closed
  bool Cache_Paint(HDC dc) override;

  // Redraws this window and the drawing window, marks the drawing modified
  // and stores the page colours.
  void Mettre_a_jour();
};

// ---- the reticle switch ----------------------------------------------------------------------
class TSmall_reticule : public TMoving_Paint_Capture {
 public:
  explicit TSmall_reticule(TWinbase* owner);  // "zorid-draw-reticule"

  std::string GetClassName() override;  // "zorid-draw-reticule"
  DWORD Getstyle() override;            // WS_CHILD | WS_VISIBLE
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;
};

// ---- the ball picture ------------------------------------------------------------------------
// A click opens the welcome screen.
class TSmall_rozo_boule : public TMoving_Paint_Capture {
 public:
  explicit TSmall_rozo_boule(TWinbase* owner);  // "zorid-draw-boule"

  std::string GetClassName() override;  // "zorid-draw-boule"
  DWORD Getstyle() override;            // WS_CHILD | WS_VISIBLE
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;
};

// ---- the grid switch -------------------------------------------------------------------------
// "#": the grid drawn inside rectangles while they are drawn; Ctrl opens
// the preferences, Shift the cursor grid dialog.
class TSmall_rozo_quadrillage : public TMoving_Paint_Capture {
 public:
  explicit TSmall_rozo_quadrillage(TWinbase* owner);  // "zorid-draw-boule"

  std::string GetClassName() override;  // "zorid-draw-quadrillage"
  DWORD Getstyle() override;            // WS_CHILD | WS_VISIBLE
  // The base handling, then the switch's hint on the status line.
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;
};

// ---- the dimension switch --------------------------------------------------------------------
// "Cota": shows or hides the dimensions in the control centre; its menu
// gives the selected path shapes a dimension look in mm, cm or inches.
class TSmall_Cotation : public TMoving_Paint_Capture {
 public:
  explicit TSmall_Cotation(TWinbase* owner);  // "zorid-draw-cotation"

  std::string GetClassName() override;  // "zorid-draw-cotation"
  DWORD Getstyle() override;            // WS_CHILD | WS_VISIBLE
  void WMCOMMAND(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;

  // Commands 100 (mm), 101 (cm), 102 (inches) on the selection of the
  // active layer, one undo step "La cotation"; true when an element changed.
  bool Coter_la_selection(std::int32_t commande);
};

// ---- the laser (neon) window -----------------------------------------------------------------
// A rainbow band; a click opens the pop-up laser window (Ctrl or Shift: the
// laser effect command), the right button the laser menu (diameters,
// colour pairs, transitions), the wheel and the middle button the diameter
// menu.
class TSmallLaser : public Twindow {
 public:
  explicit TSmallLaser(TWinbase* owner);  // "SmallLaser"

  bool bool_open_menu = false;  // the wheel opened the diameter menu, not yet released

  std::string GetClassName() override;  // "Zorid_rozo_SmallLaser"
  DWORD Getstyle() override;            // WS_CHILD | WS_VISIBLE
  void WMCOMMAND(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  void WMMbuttonUp(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMENUSELECT(TMessage& msg) override;  // live preview of the highlighted entry

  // The 64-entry diameter menu (commands 101 .. 164), at the screen's top left.
  void Menu_Phi_is_a_diametre();
};

// ---- laser tables (shared with the tests) ---------------------------------------------------
// Diameters of commands 3 .. 10, tenths of a millimetre.
inline constexpr std::int32_t kDiametres_laser[8] = {50, 100, 200, 300, 400, 500, 600, 1200};
// Intermediate transitions of commands 2005 .. 2013.
inline constexpr std::int32_t kEtapes_laser[9] = {2, 4, 8, 12, 16, 32, 48, 64, 96};
// The colour pairs 1 .. 20 (index 0 is pair 1): first, second.
struct TPaire_laser {
  COLORREF premiere;
  COLORREF seconde;
};
extern const TPaire_laser kPaires_laser[20];

// Shows on the status line that Ctrl applies the highlighted entry to the
// selection at once ("Utiliser la touche Crtl pour appliquer ... n élément(s)").
void apply_crtl();
// The element can carry a laser: a path (is_un_tableau), a group or a small label.
class TForme;
bool Est_capable_d_un_laser(TForme* e);
