#pragma once
// wutil: copying text and pictures to the clipboard, and asking whether the
// clipboard holds the program's own data or dropped files.
//
// Every operation opens the clipboard for the given window and closes it
// before returning; they assume no other window holds it open (a clipboard
// that cannot be opened makes them do nothing, and the tests answer false).

#include "platform/base/types.h"  // HWND, HBITMAP

// The name the program's own drawing format is registered under on the
// clipboard (the paste-special dialog shows it as "Format Zorid-Rozo").
inline constexpr const char* kNom_du_format_du_presse_papiers = "Zorid-Rozo";

// Empties the clipboard and places the text (UTF-8, its terminating zero
// included, in movable global memory) as CF_TEXT; the memory then belongs to
// the clipboard. False when nothing was placed.
bool Copier_dans_le_presse_papier(HWND window, const char* text);
// Empties the clipboard and places the bitmap as CF_BITMAP; the bitmap then
// belongs to the clipboard (even when placing it failed, it is deleted): a
// caller whose picture something else still owns hands over a copy.
bool Copier_dans_le_presse_papier_cette_image(HWND window, HBITMAP bitmap);
// What a command says when the clipboard did not take its picture.
inline constexpr const char* kImage_non_copiee = "L'image n'a pas pu être copiée dans le presse-papiers.";
// The window's client area copied into a new bitmap of the same size and
// placed with Copier_dans_le_presse_papier_cette_image.
bool Copier_dans_le_presse_papier_cette_fenetre(HWND window);

// Whether the window class of the clipboard's owner is the window's class
// (names of up to 100 characters). False when the clipboard has no owner.
bool clip_board_is_mine(HWND window);
// Whether one of the clipboard's formats is registered as "DataObject".
bool Est_ce_un_fichier_dans_le_presse_papier();
