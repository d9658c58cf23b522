#pragma once
// Small services the colour windows share: the colour they send the
// drawing window, the pixel under a point of their own window, the point
// of a mouse message, and the plain GDI strokes they paint with.

#include <cstdint>  // int32_t
#include <string>

#include "platform/base/types.h"  // COLORREF, HDC, HWND, TMessage

// WMSet_couleur (WM_USER+0) to the drawing window: genre 1 line, 2 fill.
void Envoyer_la_couleur(WPARAM genre, LPARAM couleur);
// The colour of the window's pixel at (x, y), client coordinates; 0 when
// the point lies outside what the window shows.
COLORREF Pixel_de_la_fenetre(HWND fenetre, std::int32_t x, std::int32_t y);
// The pixel under the cursor in the window.
COLORREF Pixel_sous_le_curseur(HWND fenetre);
// The signed client coordinates of a mouse message.
std::int32_t X_du_message(const TMessage& msg);
std::int32_t Y_du_message(const TMessage& msg);
// (x, y) lies in the window's client rectangle.
bool Dans_le_client(HWND fenetre, std::int32_t x, std::int32_t y);
// The drawing window is in help mode: the help page `id` is shown and the
// caller does nothing else.
bool Aide_de_la_fenetre_de_dessin(std::uint16_t id);
// The drawing window is in help mode (nothing shown).
bool Fenetre_de_dessin_en_aide();

void Rectangle_plein(HDC dc, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, COLORREF c);
void Trait(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF c);
// The "arial" font of Texte_arial at that height; the caller deletes it.
// Selected into a context, it lets the syntax colouring redraw a token of
// a Texte_arial text over its own letters.
HFONT Police_arial(std::int32_t hauteur);
// Text in "arial" of the height, transparent, in the colour.
void Texte_arial(HDC dc, std::int32_t x, std::int32_t y, const std::string& texte, std::int32_t hauteur,
                 COLORREF couleur);
// The width of the text in that font.
std::int32_t Largeur_texte_arial(HDC dc, const std::string& texte, std::int32_t hauteur);
// The height of "A" in "arial" of that height on the screen.
std::int32_t Hauteur_du_A(std::int32_t hauteur);
// "#RRGGBB " as DLL_TcolorRef_to_text_html writes it (with "#", trailing blank).
std::string Code_html(COLORREF couleur);
