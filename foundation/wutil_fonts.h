#pragma once
// wutil: the shared fonts. Windows, panels and painted controls draw their
// texts with a handful of fixed typefaces; the record makers fill a logical
// font, the Get_ makers create a handle that the caller owns and deletes
// (DeleteObject). The two menu fonts live from the unit's start-up to its
// shut-down.
//
// Every record is cleared, then: the caller's height (negative asks for a
// character height), weight 400, stroke output and clip precision, default
// quality, variable pitch, and the unit's face name.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // HFONT
#include "platform/gdi/gdi.h"     // LOGFONTA

void MakeDefaultFont(LOGFONTA& font, std::int32_t height);     // "Arial"
void Make_Arial(LOGFONTA& font, std::int32_t height);          // "Arial"
void Make_Courier(LOGFONTA& font, std::int32_t height);        // "Courier"
void MakeDefaultTimes(LOGFONTA& font, std::int32_t height);    // "Times New Roman"
void Make_Arial_Black(LOGFONTA& font, std::int32_t height);    // "Arial Black"
void MakeDefaultCalibri(LOGFONTA& font, std::int32_t height);  // "Calibri"
void MakeDefaultSymbol(LOGFONTA& font, std::int32_t height);   // "Symbol"
// Weight 200. "Arial Narrow" when the Windows folder's "\fonts\" holds
// "arial-narrow.ttf" or "arialn.ttf" (remembered for the run once found),
// else "Tahoma" when "\fonts\Tahoma.ttf" is there, else "Calibri".
void Make_Arial_Narrow(LOGFONTA& font, std::int32_t height);
// The narrow face was found by Make_Arial_Narrow (the dimension window of
// the compact palette chooses its font by it).
extern bool arial_narrow_found;

HFONT Get_MakeDefaultFont(std::int32_t height);
HFONT Get_MakeDefaultCalibri(std::int32_t height, bool bold);  // weight 800 when bold
HFONT Get_Make_Courier(std::int32_t height);
HFONT Get_Make_Arial_Narrow(std::int32_t height);
HFONT Get_Make_Arial(std::int32_t height);
HFONT Get_Make_Arial_Bold(std::int32_t height);  // weight 800
HFONT Get_MakeDefaultTimes(std::int32_t height);
HFONT Get_MakeDefaultSymbole(std::int32_t height);
HFONT Get_Make_Arial_Black(std::int32_t height);

// The character cell height (tmHeight) of `font` on `window`'s screen
// (the whole screen when null), then deletes the font: the owner-drawn lists
// size their rows by it.
std::int32_t Hauteur_de_la_police(HWND window, HFONT font);

// True when the system's caption height exceeds 20 pixels.
bool IS_Mode_Big_Font();

// The menu pictures' fonts (menus with pictures): the text font is Calibri
// of height 22, the shortcut font the narrow face of height 16. Null before
// wutil_fonts_initialization and after wutil_fonts_finalization.
extern HFONT menu_text_font;
extern HFONT menu_shortcut_font;

// The unit's start-up: creates the two menu fonts, then reads the decimal
// and thousands separators (init_internationnale). Creating twice keeps the
// fonts already made.
void wutil_fonts_initialization();
// Deletes the two menu fonts.
void wutil_fonts_finalization();

namespace wutil {
// Forgets that the narrow face was found, as at the start of a run (tests).
void reset_arial_narrow_search();
}  // namespace wutil
