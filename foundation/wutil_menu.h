#pragma once
// wutil: menus with pictures. Every menu of the program is built in code and
// its items go through the wrappers below. With the preference "Afficher les
// pictogrammes pour la 4k" on, a text item becomes a picture of its text in
// a large font with its shortcut right-aligned, so that menus stay readable
// on very high-resolution screens, and check-mark pictures are enlarged three
// times; with it off, the wrappers pass everything to the platform unchanged.
//
// Pictures handed to menus are never freed by these operations: the menu
// item keeps them. The pictures the wrappers make themselves (the item
// pictures, the enlarged check marks) belong to their item and are freed
// when it goes (deleted, or destroyed with its menu); pictures a caller
// lends stay the caller's.
//
// The wrappers that share their platform call's name and arguments
// (`Appendmenu`, `InsertMenu`, `ModifyMenu`, `SetMenuItemBitmaps`) are in namespace
// `wutil`, as the program spells them `wutil.InsertMenu`.

#include <cstdint>  // int32_t
#include <string>

#include "platform/base/types.h"         // HMENU, HBITMAP, UINT, BOOL
#include "platform/system/sys_types.h"  // UINT_PTR

namespace wutil {
// Appends the item. A text item (no MF_SEPARATOR, no MF_BITMAP, a text) with
// the 4k preference on is appended as MF_BITMAP with Get_a_menu_bitmap of its
// text. Returns the platform's result.
BOOL Appendmenu(HMENU menu, UINT flags, UINT_PTR id, const char* text);
// Inserts the item at `position` (by command or by position, as the flags
// say) with the same rule.
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id, const char* text);
// Changes the item at `position` into the given one with the same rule (an
// item whose text changes while the menu lives, such as the undo step's).
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id, const char* text);
// Only with the preference "Afficher les bitmaps dans les menus" on: sets
// the item's two check-mark pictures, each through
// Get_a_bitmap_resize_for_4nk with factor 3. FALSE when the preference is off.
// Without the large-screen pictures the item holds the given pictures
// themselves: they must outlive the menu (Image_de_menu_du_programme's do);
// with them, it holds enlarged copies that go with the item.
BOOL SetMenuItemBitmaps(HMENU menu, UINT position, UINT flags, HBITMAP unchecked, HBITMAP checked);
}  // namespace wutil

// Whether `picture` is one the wrappers made for an item still showing it
// (freed with the item, so never the caller's to free).
bool Image_faite_pour_un_article(HBITMAP picture);

// The item's words: its text (with its "&" and its tab and shortcut), or,
// for an item the wrappers turned into a picture of its text, that text;
// empty for another picture or no such item.
std::string Texte_de_l_article(HMENU menu, UINT item, UINT flags);

// wutil::Appendmenu with no flags of text + "\t" + shortcut.
BOOL Appendmenu_ctrl(HMENU menu, UINT_PTR id, const char* text, const char* shortcut);
// wutil::InsertMenu of the same combined text.
BOOL Insertmenu_ctrl(HMENU menu, UINT position, UINT flags, UINT_PTR id, const char* text, const char* shortcut);

// The picture of a menu item (a new screen-compatible bitmap), null for a
// null text: the cleaned text in blue with the menu text font at (0, 0), the
// shortcut (the text after its first tab) right-aligned with the menu
// shortcut font, over a background chosen by the interface options.
HBITMAP Get_a_menu_bitmap(const char* text);
// `nettoye` = the text up to its first tab, each "&" removed and each "&&"
// turned into one "&"; `tabulation` tells whether a tab was found.
void Supprimer_les_esperluettes(const char* text, std::string& nettoye, bool& tabulation);
// A new bitmap `facteur` times wider and higher with the picture stretched
// into it; the given bitmap is unchanged. Null for a null bitmap or a factor
// below 1.
HBITMAP double_number_bitmap(std::int32_t facteur, HBITMAP bitmap);
// double_number_bitmap with the 4k preference on, else the bitmap itself.
HBITMAP Get_a_bitmap_resize_for_4nk(std::int32_t facteur, HBITMAP bitmap);

// The program's menu picture of bitmap resource `numero`, loaded once and
// kept while the program runs (a menu only borrows its item pictures); null
// while no picture of that number is drawn.
HBITMAP Image_de_menu_du_programme(std::int32_t numero);
