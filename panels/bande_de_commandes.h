#pragma once
// The command-tile strip as a pop-up bar shows it: the tiles of a
// `TCol_Menu_cmd` (view/menu_contextuel.h, filled for the selection by the
// drawing window) laid out left to right while they fit, painted with
// their icons and labels, the "Attr" zone after them, the hint of the
// hovered tile on the status line, a click sending the tile's command.
//
// Layout: a tile is laid out and drawn only while the strip's right edge
// is at least its left + its width + 24; a tile that does not fit keeps
// its previous rectangle. Hit tests use the rectangles of the last paint.

#include <cstdint>
#include <string>

#include "platform/base/types.h"  // HDC, HWND, HFONT, TRect, TPoint
#include "view/menu_contextuel.h"

struct TFastBitmap2;

namespace bande_de_commandes {

// Marks the tiles under `p` as hovered and invalidates the window.
void Move(TCol_Menu_cmd& strip, HWND fenetre, TPoint p);
// Hovered flags; the hint of the first tile under `p` that has one on the
// status line (true); else the status line back to normal (false).
bool Survolle(TCol_Menu_cmd& strip, TPoint p);
// The first tile under `p`: its rectangle and label returned, its command
// sent to `fenetre` as WM_COMMAND; false when no tile is there.
bool Clic(TCol_Menu_cmd& strip, HWND fenetre, TPoint p, TRect& rectangle, std::string& libelle);
// The first tile under `p` sends its right command; without one the
// drawing window's help mode is switched on and the main command sent (its
// help shows). No tile: the perimeters panel's synthetic menu, when shown.
void Right(TCol_Menu_cmd& strip, HWND fenetre, TPoint p);
// The "Attr" zone is shown and x lies between the last tile and its start.
bool is_afficher_le_menu_attribut(const TCol_Menu_cmd& strip, TPoint p);
// The font for `nombre` tiles: 26-pixel Arial past 6 tiles on a screen
// narrower than 1280 pixels; else 21-pixel bold Arial, or 26-pixel Times
// with the "Grosse typographie" setting. The caller deletes it.
HFONT Quel_est_ma_typographie(std::int32_t nombre);
// That font selected into `dc`; answers the previous one (the caller
// restores it and deletes the new one).
HGDIOBJ Appliquer_cette_typo(HDC dc, std::int32_t nombre, HFONT& fonte);
// Paints the strip into `dc` (and the icons into `rapide`, the strip's
// bitmap bound for fast access) over `rectangle`, from x `debut` on.
// `indice_couleur` chooses the colours of a coloured interface.
void Paint(TCol_Menu_cmd& strip, HDC dc, TFastBitmap2& rapide, const TRect& rectangle, std::int32_t indice_couleur,
           std::int32_t debut, std::int32_t nombre);
// A timed message on the status line ends; the line is repainted.
void Revenir_au_status_normal();

// The colours of a tile's band (left, right) and its text colour for the
// interface colour `interface_couleur`; `texte` is left as it is when the
// band does not change it.
void Couleurs_de_la_tuile(bool survolee, COLORREF interface_couleur, std::int32_t indice_couleur, COLORREF& gauche,
                          COLORREF& droite, COLORREF& texte);

// The tiles' large typography: "Grosse typographie" of "Zizire N°15" read
// once (1: large), then as the pop-up bars' command 112 switches it.
bool Grosse_typographie();
void Changer_la_grosse_typographie(bool grosse);

}  // namespace bande_de_commandes
