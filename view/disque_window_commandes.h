#pragma once
// Program-wide values of the drawing window's commands, read by the tools,
// readers and writers before the commands themselves exist.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // COLORREF

// The current text size of the text tools (120 at start), set by the
// text-size commands.
extern std::int32_t taille_texte_courante;
// The DXF node crosses are diagonal when on, upright otherwise (command
// Afficher_les_positions_des_points_en_diagonales, stored under
// "Configurer Page").
extern bool croix_diagonales;
// True while the program starts: the drawing window's timer then does not
// show the "*Created" line. Cleared once the start-up is over.
extern bool demarrage_en_cours;
// The colour being dragged from a colour window, set before WM_USER+40 or
// WM_USER+41 is sent; the element under the point takes it as fill or pen.
extern COLORREF couleur_deposee;

inline constexpr unsigned WM_SET_PAINTURE = 0x0400 + 40;  // wmset_painture (x, y client of the drawing window)
inline constexpr unsigned WM_SET_PINCEAU = 0x0400 + 41;   // wmset_pinceau
