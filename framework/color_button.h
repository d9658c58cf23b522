#pragma once
// c_color: the colour buttons. A dialog's push button painted as a rounded
// swatch of a colour; a click opens the pop-up colour chooser, whose choice
// comes back as WM_USER+42 and goes on to the dialog. The mouse wheel steps
// through the program's palette of 128 colours. Also the window procedure
// of every colour button and owner-drawn button (`PROC_COLOR_VERAD`), the
// shared palette `palette_couleurs`, and the CMYK text of a colour.
//
// Messages:
//   received  WM_USER+42  (wParam a window handle, lParam the colour): a
//                         colour was chosen in the chooser
//             WM_USER+164 the chooser closes
//   sent      WM_USER+42  to the parent dialog (wParam the button's handle,
//                         lParam the colour), posted

#include <array>    // the palette
#include <cstdint>  // int32_t
#include <string>

#include "framework/wcontrol.h"  // Tbutton

// ---- the shared palette ------------------------------------------------------------
// 8 rows of 16 colours (Windows RGB), owned by the program: the palette
// dialog loads, edits and saves it; the colour chooser shows it as its grid
// and writes into it. Start values set at start-up (static initialisation).
extern std::array<std::array<COLORREF, 16>, 8> palette_couleurs;
// The start values (for tests and the palette dialog's reset).
extern const std::array<std::array<COLORREF, 16>, 8> palette_couleurs_initiale;

// The palette colour shown after the wheel moved to index i (0..128):
// entry ((i div 16) mod 16) of row (i mod 7).
COLORREF couleur_de_la_molette(std::int32_t index);

// ---- the colour button --------------------------------------------------------------
class Tcolor_degra_button : public Tbutton {
 public:
  // Bound to the dialog's button control `identifiant`; no chooser, index
  // 0, wheel flag off.
  Tcolor_degra_button(TWinbase* dialog, std::int32_t identifiant, std::int32_t son_help);
  // An open chooser is closed first.
  ~Tcolor_degra_button() override;

  // ---- fields, in order ----
  TWinbase* my_color_picker = nullptr;                  // the chooser opened from here (not owned), or nil
  std::int32_t premier_increment_de_la_couleur = 0;     // palette index 0..128 reached by the wheel
  bool obtenu_avec_le_deplacement_de_la_molette = false;  // the colour shown comes from the wheel
  // The cursor the mouse took over this button ("CURSEUR_PIPETTE" once it
  // moved there), nil before: the button's own, since its window class is
  // every push button's, check box's and radio button's.
  HCURSOR curseur_de_survol = nullptr;

  // ---- new virtual operations, in slot order ----
  // The colour shown: the current first fill colour for control 112, the
  // second one otherwise. Subclasses show their own.
  virtual COLORREF get_color();
  // The button's cursor: "PEINTURE".
  virtual HCURSOR Get_Cursor();

  // ---- overrides ----
  std::string GetClassName() override;  // "WinBaseColor_degra_button"
  void Sous_classement() override;      // installs PROC_COLOR_VERAD
  // "Derodez_color_degrader" into (LParam) when the buffer (WParam
  // characters) is longer than that text; otherwise nothing is copied.
  void WMGETTEXT(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;     // colour on the status line, cursor "CURSEUR_PIPETTE"
  void WMSetcursor(TMessage& msg) override;     // curseur_de_survol over the client area, once set
  void WMMOUSEWHEEL(TMessage& msg) override;    // steps through the palette, posts WM_USER+42
  void WMMBUTTONDOWN(TMessage& msg) override;   // the rectangle colour picker
  void WMLBUTTONUP(TMessage& msg) override;     // opens the chooser (extended with Shift or Ctrl)
  void WMRBUTTONUP(TMessage& msg) override;     // opens the chooser extended
  void WMLBUTTONDBLCLK(TMessage& msg) override;  // nothing
  void WMRBUTTONDBLCLK(TMessage& msg) override;  // nothing
  void WMSet_Painture_Control(TMessage& msg) override;     // posted on to the parent, then repaint
  void WMuser_child_window_close(TMessage& msg) override;  // my_color_picker := nil
  bool Allow_paint() override;  // true
  // Rounded rectangle (corners 6 x 6) over the control, filled with the
  // colour and outlined in its inverse.
  void Sous_Paint(HDC dc) override;
  // WM_PAINT of the colour procedure: Special_paint through a memory bitmap.
  void WMPaint(TMessage& msg) override;

  // The colour painted: get_color, or the palette colour of the wheel.
  COLORREF couleur_affichee();
  // curseur_de_survol := the cursor (nil: nothing), shown at once.
  void Montrer_le_curseur_de_survol(HCURSOR curseur);
  // Opens the pop-up colour chooser for this button and keeps it.
  void ouvrir_le_selecteur(bool etendu);
};

// The window procedure that Sous_classement installs on colour buttons and
// owner-drawn buttons: finds the object (last one cached, else Window_list
// and each object's children) and routes the message; unknown windows
// answer 0, unrouted messages go to the default window procedure.
LRESULT PROC_COLOR_VERAD(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
// Installs PROC_COLOR_VERAD on the window, keeping its own procedure for
// the window's end (the platform's controls free their state then).
void installer_proc_color(HWND hwnd);
// Forgets the cached window of PROC_COLOR_VERAD when it is this object
// (called by the destructors of the objects it serves).
void oublier_controle_couleur(TWinbase* objet);

// Among the children of `fenetre`, the control whose window handle is
// `handle` (the one sought); true when found.
bool chercher_le_controle_d_une_de_ces_fenetres(TWinbase* fenetre, HWND handle, TWinbase*& controle);

// "Niveau gris=K%" for greys, else "Cyan=..% Magenta=..% Jaune=..% Noir=..%"
// with the components as shares of their sum.
std::string Obtenir_le_vrai_CMYN(COLORREF colour);

// The hook that opens the pop-up colour chooser (framework/color_chooser.h
// sets it at start-up): owner, extended, in-between; returns the chooser.
// Nil: the buttons open nothing.
using Tcreer_selecteur = TWinbase* (*)(TWinbase* owner, bool extended, bool inbetween);
extern Tcreer_selecteur creer_selecteur_couleur;
// The hook that opens the rectangle colour picker of the colour windows on
// a button (set by that subsystem); nil: nothing.
using Touvrir_pipette_rectangle = void (*)(TWinbase* button);
extern Touvrir_pipette_rectangle ouvrir_pipette_rectangle;
