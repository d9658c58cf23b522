#pragma once
// What the option windows and the palette controls share: the drawing
// window and its palette, the help-mode test, the modifier keys, pop-up
// menus and centred texts. Only their sources include this.

#include <cstdint>  // int32_t
#include <string>

#include "platform/base/types.h"  // HDC, HMENU, COLORREF, TRect

class TDisque_window;
class Ttool_drawing;
class TCalque;

namespace options_palette {

// The drawing window, nil without one.
TDisque_window* dessin();
// The drawing window's palette (its tool owner), nil without one.
Ttool_drawing* palette();
// The drawing window's help mode answered for `id` (it then opened the
// topic): the caller does nothing else.
bool aide(std::uint16_t id);
// The modifier keys as of the last message.
bool ctrl();
bool shift();
// Redraws the drawing window (Redraw(-1)); nothing without one.
void redessiner_le_dessin();
// Marks the drawing modified.
void modifie();
// Tracks `menu` with the left button at the screen point (x, y); its
// commands go to `fenetre`. The menu is destroyed afterwards.
void suivre_le_menu(HMENU menu, HWND fenetre, std::int32_t x, std::int32_t y);
// The same at the cursor.
void suivre_le_menu_au_curseur(HMENU menu, HWND fenetre);
// Appends an entry, checked or not.
void ajouter(HMENU menu, std::int32_t id, const std::string& texte, bool coche = false);
// Text in a new font, transparent, at (x, y); the font is freed.
void texte(HDC dc, HFONT police, std::int32_t x, std::int32_t y, const std::string& t, COLORREF couleur);
// The size of t in that font.
TPoint taille_du_texte(HDC dc, HFONT police, const std::string& t);
// A new font from `fabrique` (a height in pixels gives a font) at `hauteur`,
// or smaller, down to 6, until t fits in largeur x hauteur_maxi pixels:
// the small windows' labels are drawn whole whatever faces the system has.
HFONT police_qui_tient(HDC dc, HFONT (*fabrique)(std::int32_t), std::int32_t hauteur, const std::string& t,
                       std::int32_t largeur, std::int32_t hauteur_maxi);

}  // namespace options_palette

namespace options_palette {
// Invalidates the selection's frame of the layer in the drawing window
// (with a margin for the handles); nothing without a drawing window.
void invalider_la_selection(TCalque* calque);
}  // namespace options_palette
