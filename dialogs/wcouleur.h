#pragma once
// wcouleur: the colour palette window `Twindow_Color`, the strip along the
// bottom of the main frame from which a left click gives the selection its
// fill colour and a right click its line colour; a drag drops the colour
// on the element under the release. It shows the program palette
// (`table_couleur_par_defaut`, 8 rows of 16) in eight groups of sixteen
// cells that "+" and "-" rotate, marks the current colours and the colours
// in use, and opens the five pickers (dialogs/color_pickers.h) and the DXF
// colour list `TPalette_original`. A middle click switches to the linear
// mode (a hue band and a lightness band). Its 333 ms timer animates the
// small square and drives the hover explanations (dialogs/aide_mini.h).
//
// One instance, created by the main frame (`Create_ces_sous_fenetres`)
// and kept in `window_Color_instance`.

#include <cstdint>  // int32_t
#include <string>

#include "framework/wbase.h"      // Twindow
#include "platform/base/types.h"  // COLORREF

class Tcol_dessin;
class TForme;

// ---- geometry of the grid mode (pure, for the window and its tests) ----------------

// The display slot of palette row r at rotation posi: (posi + r + 16) mod 8.
std::int32_t Slot_de_la_rangee(std::int32_t posi_scroll, std::int32_t rangee);
// The left edge of the cell of row r, column c: 60 + (slot × 16 + c) × 14.
std::int32_t Gauche_de_la_cellule(std::int32_t posi_scroll, std::int32_t rangee, std::int32_t colonne);
// The palette index (0..127) under x: ((x − 58) div 14 − 16 × posi, plus
// 128 when posi ≥ 0) taken modulo 128, never negative.
std::int32_t Index_sous_x(std::int32_t x, std::int32_t posi_scroll);
// "+" (−1, 0 below −16) and "-" (+1, 0 at 16).
std::int32_t Scroll_plus(std::int32_t posi_scroll);
std::int32_t Scroll_moins(std::int32_t posi_scroll);

// The three counters of Compter_les_couleur_des_calques: elements whose line
// colour is c, whose fill colour is c, and the others counted.
struct Tcompte_de_couleur {
  std::int32_t filet = 0;
  std::int32_t remplissage = 0;
  std::int32_t aucun = 0;
};
// Counts every element of every layer of the drawing (groups, tilings and
// symmetries through their members, text blocks by their runs; pictures,
// index markers, interpolations and buffers not counted).
Tcompte_de_couleur Compter_les_couleurs(COLORREF c);
// The status text of a count for a status line `largeur` pixels wide.
std::string Texte_du_compte(const Tcompte_de_couleur& compte, std::int32_t largeur);

class Twindow_Color : public Twindow {
 public:
  // Reads "Palette"/"Linéaire" and creates the child window of `owner`
  // (class "Palette des couleurs", WS_CHILD | WS_VISIBLE).
  Twindow_Color(TWinbase* owner, const char* title);
  // Kills timer 100 when the timers are on; clears window_Color_instance.
  ~Twindow_Color() override;

  // ---- fields, in order
  TWinbase* Rectangle_color_picker = nullptr;
  std::int32_t largeur_hori_scroll = 58;
  std::int32_t posi_scroll = 0;
  TWinbase* palette_original = nullptr;
  TWinbase* Triangle_color_picker = nullptr;
  TWinbase* Arc_en_ciel_color_picker = nullptr;
  TWinbase* CMYK_color_picker = nullptr;
  TWinbase* Rolling_color_picker = nullptr;
  bool boolean_captured_droit = false;
  bool boolean_captured_gauche = false;
  std::int32_t posix = 0;
  std::int32_t mod_timer = 5;
  std::int32_t maximum_line_width = 0;
  std::int32_t position_maximum_des_couleurs = 0;
  bool Obtenir_un_arc_en_ciel = false;
  bool arc_en_ciel_capture = false;
  bool arc_en_ciel_contour = false;
  COLORREF couleur_de_l_arc_en_ciel = 255;
  // The last left press turned the groups from the hue field: its release,
  // not captured, still takes the colour under the mouse.
  bool relache_apres_rotation = false;

  std::string GetClassName() override;  // "Palette des couleurs"
  DWORD Getstyle() override;            // WS_CHILD | WS_VISIBLE
  void Setupwindow() override;          // timer 100 at 333 ms when the timers are on
  void WMCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMXBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMtimer(TMessage& msg) override;                  // dialogs/aide_mini.cpp
  void wmobjet_fermer(TMessage& msg) override;           // WM_USER+155: the circular picker went
  void wmquatre_couleur_fermer(TMessage& msg) override;  // WM_USER+187: wParam 0, 1, 2

  // Toggles the picker of id 897, 898, 899, 9194 or 9327.
  void Basculer_le_selecteur(std::int32_t id);
  // A picker closed by itself: its menu item no longer shows it open.
  void Decocher_le_selecteur(std::int32_t id);
  // The middle click's switch: linear mode on or off, menu item 9437, the
  // frame's layout and "Palette"/"Linéaire".
  void Basculer_le_mode_lineaire();
  // The palette colour under x (the status line is invalidated).
  COLORREF Get_cette_couleur_avec(std::int32_t x);
  // The counting text of c for the current status line.
  void Compter_les_couleur_des_calques(COLORREF c, std::string& text);

 private:
  // The whole strip into `dc` (W x H), the linear bands or the grid.
  void Peindre(HDC dc, std::int32_t W, std::int32_t H);
  void Paint_lineare_gradian(HDC dc);
  void Affiche_rectangle_plus(HDC dc);
  void Affiche_rectangle_moins(HDC dc);
  void Carre_paint(HDC dc, const TRect& r, std::int32_t& phase);
  void Rolling_paint(HDC dc, const TRect& r);
  // x lies on the DXF list's button (W - 30 .. W - 21 of xy_rect).
  bool Sur_le_bouton_dxf(std::int32_t x) const;
  // The drop of a drag released outside: WM_USER+40 or +41 to the owner.
  void Deposer(const TMessage& msg, UINT message);
  // What a release at x inside does (the press was captured).
  void Relacher_gauche(std::int32_t x, std::int32_t y);
  void Relacher_droit(std::int32_t x, std::int32_t y);
  void Linear_press(const TMessage& msg, bool droit);
};

// The colour palette window; nil while it does not exist.
extern Twindow_Color* window_Color_instance;

// `TPalette_original`, the DXF colour list: 22 named colours, one row of
// 20 pixels each; left press fill, right press line.
class TPalette_original : public Twindow {
 public:
  explicit TPalette_original(TWinbase* owner);
  ~TPalette_original() override;  // the owner's reference goes

  std::string GetClassName() override;  // "TPalette_original"
  DWORD Getstyle() override;
  DWORD Getexstyle() override;
  void Setupwindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
};

struct Tcouleur_dxf {
  COLORREF couleur;
  const char* nom;
};
inline constexpr Tcouleur_dxf kCouleurs_dxf[22] = {
    {0x000080, "Maroon"}, {0x008000, "Green"},      {0x008080, "Olive"},   {0x800000, "Navy"},
    {0x800080, "Purple"}, {0x808000, "Teal"},       {0x808080, "Gray"},    {0xC0C0C0, "Silver"},
    {0x0000FF, "Red"},    {0x00FF00, "Lime"},       {0x00FFFF, "Yellow"},  {0xFF0000, "Blue"},
    {0xFF00FF, "Fuchsia"}, {0xFFFF00, "Aqua"},      {0xC0C0C0, "Gray"},    {0x808080, "DkGray"},
    {0xFFFFFF, "White"},  {0x000000, "Black"},      {0xC0DCC0, "MoneyGreen"}, {0xF0CAA6, "SkyBlue"},
    {0xF0FBFF, "Cream"},  {0xA4A0A0, "MedGray"}};
