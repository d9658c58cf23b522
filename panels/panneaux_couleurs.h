#pragma once
// What the colour panels share: the colour rules of their fields and lists
// (pure functions, so that a click reads exactly the colour the paint put
// there, whatever covers the window), the census of the colours a drawing
// uses, and the click rule "left: fill, right: pen, Shift/Ctrl: select the
// elements of that colour".
//
// Colours are COLORREF (0x00BBGGRR). Hues in degrees, lightness and
// saturation 0..1.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "platform/base/types.h"  // COLORREF, TMessage

class TCalque;
class TForme;
class tcol_plan;
class T_Col_Named;

// ---- field and list rules --------------------------------------------------------------

// Row e (0..159) of the 160-colour list: hue e / 159 × 360, lightness
// (e mod 10) / 8 + 0.2, saturation 1, through hls_to_tcolorref, which keeps
// the low byte of each channel (lightness above 1 is not clamped).
COLORREF Couleur_de_la_ligne_160(std::int32_t e);
// The lightness of that row: black text on rows of 0.5 or more.
double Luminosite_de_la_ligne_160(std::int32_t e);

// Pixel (i, j) of the divadudidiv field of W × H pixels quantised in cells of
// `g` pixels: hue from the rounded row, lightness from the rounded column,
// the given saturation (channels clamped); in grey (2R + 5G + B) div 8 when
// monochrome.
COLORREF Couleur_du_champ_divadudidiv(std::int32_t i, std::int32_t j, std::int32_t W, std::int32_t H,
                                      std::int32_t g, double saturation, bool monochrome);
// The grey of the monochrome field.
COLORREF Gris_monochrome(COLORREF c);

// Row i of the rainbow panel's hue strip, B pixels high: hue i / (B - 1) × 360.
COLORREF Couleur_de_la_bande_arc_en_ciel(std::int32_t i, std::int32_t B);
// Pixel (x, y) of the rainbow field (x >= 32) of a client R × B: hue
// `position`, lightness from x, saturation from y, both stepped to whole
// multiples of `modulo` percent when modulo > 1.
// A field coordinate (0..1) in cells of `modulo` per cent (modulo > 1):
// the lightness or saturation the cell shows.
double Case_du_champ_arc_en_ciel(double t, std::int32_t modulo);
COLORREF Couleur_du_champ_arc_en_ciel(std::int32_t x, std::int32_t y, std::int32_t R, std::int32_t B,
                                      double position, std::int32_t modulo);
// What the rainbow panel shows at client (x, y): the strip left of 32, the
// field from 32 (painted over the strip's last column); black outside.
COLORREF Couleur_du_panneau_arc_en_ciel(std::int32_t x, std::int32_t y, std::int32_t R, std::int32_t B,
                                        double position, std::int32_t modulo);

// Pixel (x, y) of the divadudidiv strip window of W × H: hue x × 360 / W,
// lightness y / H, the given saturation.
COLORREF Couleur_de_la_bande_divadudidiv(std::int32_t x, std::int32_t y, std::int32_t W, std::int32_t H,
                                         double saturation);

// Row i of the gradient list: hue 10 × i (reduced modulo 360), lightness
// 0.5, saturation 1.
COLORREF Couleur_de_la_ligne_gradian(std::int32_t i);

// "Teinte=120° Lum=50% Sat=100%" and the other read-out lines of the
// divadudidiv panel, in the order of their table (y 144, 88, 116, 24, 48).
std::string Texte_teinte_lum_sat(COLORREF c);
std::string Texte_cyan_magenta(COLORREF c);
std::string Texte_jaune_noir(COLORREF c);
std::string Texte_rgb(COLORREF c);
std::string Texte_hexadecimal(COLORREF c);
// The rainbow read-out "120° 50% 100%".
std::string Texte_arc_en_ciel(COLORREF c);

// ---- named colours ---------------------------------------------------------------------

// The four orders of the named-colour panel: -1, 0 or 1 as the first comes
// before, with or after the second.
std::int32_t Comparer_par_teinte(COLORREF a, COLORREF b);  // hue, then lightness
std::int32_t Comparer_par_luminosite(COLORREF a, COLORREF b);
std::int32_t Comparer_par_saturation(COLORREF a, COLORREF b);
std::int32_t Comparer_par_nom(const std::string& a, const std::string& b);  // bytes

// ---- census --------------------------------------------------------------------------

// Fill (brush1) and pen colours of every element of every layer, each value
// once, in order of first appearance.
std::vector<COLORREF> Couleurs_du_dessin(const tcol_plan* dessin);
// Appends c unless present (a linear search).
void Ajouter_une_couleur(std::vector<COLORREF>& liste, COLORREF c);
bool Contient_la_couleur(const std::vector<COLORREF>& liste, COLORREF c);

// ---- clicks ----------------------------------------------------------------------------

// The drawing window's active layer, nil without a drawing window.
TCalque* Calque_actif_des_panneaux();

// The click of a colour list at colour c: Shift or Ctrl selects the
// elements of the active layer of that fill (pen when `pinceau`) colour,
// adding to the selection with Ctrl; otherwise the current fill (pen)
// colour becomes c and the drawing window applies it (WM_USER, wParam 2 or
// 1, lParam c), one undo step.
void Clic_de_couleur(COLORREF c, bool pinceau, bool shift, bool ctrl);

// The hover report of a colour panel: c on the status line for 3200 ms.
void Montrer_la_couleur_survolee(COLORREF c);

// Key states as the panels read them (GetKeyState).
bool Touche_shift();
bool Touche_ctrl();

// A memory device context and bitmap of the client size for the panels that
// paint in full at each paint; copied to the window by Copier, freed with
// the object.
class TMemoire_de_peinture {
 public:
  TMemoire_de_peinture(HDC ecran, std::int32_t largeur, std::int32_t hauteur);
  ~TMemoire_de_peinture();
  TMemoire_de_peinture(const TMemoire_de_peinture&) = delete;
  TMemoire_de_peinture& operator=(const TMemoire_de_peinture&) = delete;
  void Copier(HDC ecran) const;
  HDC dc = nullptr;
  std::int32_t W = 0, H = 0;

 private:
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ ancien_ = nullptr;
};

// The client rectangle of a window.
RECT Rectangle_client(HWND w);
// Pointer position in the window's client coordinates.
POINT Pointeur_dans(HWND w);
// Point of a mouse message (signed halves of lParam).
POINT Point_du_message(const TMessage& msg);
bool Point_dans(const RECT& r, POINT p);
// Sets the window class cursor of `w` to the program's cursor `nom`
// (IDC_ARROW when nom is null).
void Curseur_de_classe(HWND w, const char* nom);

// A new font of the panel typeface at the height read under `cle` of
// "Panel  N°15" (default `defaut`, written back when the value read is the
// default) plus `ajout` pixels, of the given weight; the caller deletes it.
HFONT Police_du_panneau(const char* cle, std::int32_t defaut, std::int32_t ajout = 0, std::int32_t poids = 400);
// The extent of `texte` in the font selected in dc.
SIZE Mesure_du_texte(HDC dc, const std::string& texte);
// Draws `texte` at (x, y) in the dc's font and colours.
void Ecrire(HDC dc, std::int32_t x, std::int32_t y, const std::string& texte);

// ---- the HLS conversion taken apart, for the fields ----------------------------------
// Get_HLS_RGB(H, L, S) computed as its hue terms (once per row or column of a
// field) and its lightness terms (once per other coordinate), so that a
// pixel costs one product and one rounding; the result is Get_HLS_RGB's to
// the bit.
struct TTermes_de_teinte {
  int n = -1;          // sextant 0..5; -1: no sextant (nothing written: black)
  long double f = 0;   // the hue's fraction within the sextant
};
struct TTermes_de_lumiere {
  bool noir = true;            // m2 <= 0
  long double m1 = 0, m2 = 0;  // the lowest and highest channel
  long double ms = 0;          // m2 × s, the slope of the varying channel
  BYTE c1 = 0, c2 = 0;         // their rounded, clamped bytes
};
TTermes_de_teinte Termes_de_teinte(double H);
TTermes_de_lumiere Termes_de_lumiere(double L, double S);
COLORREF Couleur_des_termes(const TTermes_de_teinte& t, const TTermes_de_lumiere& l);
