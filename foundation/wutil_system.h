#pragma once
// wutil: window placement, small mouse nudges, a quick message box, the
// printer's unprintable margins, an elapsed-time label and the memory report
// of the about box.

#include <cstdint>  // int64_t
#include <string>
#include <vector>

#include "platform/base/types.h"  // HWND, HDC, COLORREF, TRect, TPoint

// ---- windows and mouse ---------------------------------------------------------

// One monitor: moves the window (size kept) so that its centre is the
// screen's centre, in integer halves, and repaints. Several monitors:
// centres it on the monitor nearest to the cursor, without repainting.
void center_window(HWND window);
// Moves the cursor one pixel down, sends the window WM_MOUSEMOVE with the
// cursor's former position in client coordinates, and puts the cursor back,
// so that the window refreshes its hover state.
void move_null(HWND window);
// Moves the cursor one pixel right and back.
void Cursor_Bouge_DE_Rien();
// `rect` is relative to the window's top-left corner on the screen (frame
// included); true when the cursor is inside it (right and bottom excluded).
bool is_la_souris_est_situer_sur_ce_bouton(HWND window, const TRect& rect);
// The same test; also sets the context's text colour to `dedans` or `dehors`.
bool is_la_souris_est_situer_sur_ce_bouton(HDC dc, HWND window, const TRect& rect, COLORREF dedans,
                                           COLORREF dehors);
// The platform's default beep.
void bip();
// An OK message box with the program's version caption, owned by the window,
// or by the focus window when the handle is not a window.
void box(HWND window, const char* text);

// ---- system information --------------------------------------------------------------

// The current printer's unprintable left and top margins: `pixels` in the
// printer's device pixels, `twips` = round(offset / pixels per inch * 1440).
// Both (0, 0) when there is no printer.
void Quel_sont_les_dimensions_de_l_espace_inimprimable_disponibles(TPoint& twips, TPoint& pixels);
// " \a ms=" then (tick count now - debut) / 1000 with two decimals in the
// user's number format (four significant digits), then " ". `debut` is a
// GetTickCount64 value.
std::string Obtenir_le_temps(std::int64_t debut);
// The memory report of the about box, lines separated by "\r\n"; numbers
// grouped by three with blanks.
std::string Afficher_la_taille_memoire();

namespace wutil {
// The program's command line: parameter 0 is the executable's path, then the
// parameters as given (read from the process).
std::vector<std::string> parametres_de_la_ligne_de_commande();
// The report built from given parameters (tests).
std::string taille_memoire_avec(const std::vector<std::string>& parametres);
}  // namespace wutil
