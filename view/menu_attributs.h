#pragma once
// The attribute sub-menus that context menus offer: the attribute commands
// the drawing window acts on, their small pictures telling which attributes
// an element carries, the line ends, the line styles and the walls of a
// path. Every picture handed to a menu here is made once and kept for the
// life of the program (menus do not free their item pictures).

#include "platform/base/types.h"  // HMENU, HBITMAP

class TForme;

// A new pop-up menu of the attribute commands the drawing window handles,
// each captioned by its hint; nil when it handles none. The caller appends
// it to its menu, which then owns it.
HMENU Create_Menu_attribut(bool inutilise);

// Gives each attribute item of `menu` (those Create_Menu_attribut offers)
// a small picture: a coloured box when `element` carries that attribute,
// an empty grey box otherwise; with no element, every box is empty. Items
// of no attribute of an element (the palette, the layers) keep none. With
// the menu pictures switched off nothing changes.
void Ajoute_mini_icon_menu_attribut(HMENU menu, TForme* element);

// Appends the sub-menu "Extrémités": the end marks 767 to 775 (an arrow
// at the end, at the start, at both ends; open, closed, or closed, filled
// and curved) and the line effects 64, 65 and 67, each with a picture of
// the line end. The item matching a path `element`'s own ends is checked.
void Ajouter_le_menu_extremiter(HMENU menu, TForme* element);

// Appends the sub-menu "Style de ligne": the motif sequences, the dash
// pictures, the doubled strokes and 884 "Supprimer le style de ligne". The
// item of `element`'s own style is checked.
void Ajouter_le_menu_style_de_ligne(HMENU menu, TForme* element);

// Appends the sub-menu "Mur et murette": 1800 + k, "k mm", k from 0 to 20.
void Ajouter_le_menu_attribut_murette(HMENU menu);

// The pictures of the context menu's Copy (230), Paste (232) and "Image
// Nébuloïde" (9999) items.
enum class TImage_du_menu : int { copier, coller, nebuloide };
HBITMAP Image_du_menu(TImage_du_menu image);
