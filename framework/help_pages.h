#pragma once
// haide: the pages of the compiled help, the program's cursors loaded once,
// the choice between the wait cursor and the current one, and the hourglass
// that shows the progress of a long operation in thirteen frames.
//
// Index
//   1. help pages
//   2. cursors
//   3. the hourglass
//   4. the unit's start-up and end

#include <cstdint>  // int32_t, uint16_t
#include <string>   // page names, commands
#include <vector>   // diagnostics

#include "platform/base/types.h"  // HCURSOR

// ---- 1. help pages -----------------------------------------------------------------
// The help file "orveldraw.chm" beside the executable is opened in the help
// viewer (the platform maps it to the page files beside it). Nothing is
// waited for. A help file that cannot be opened is reported once (see
// haide_diagnostics); later attempts fail silently.

// Opens the help at the page of that name; ".htm" is always appended.
void Aide_context_by_string(const char* page);
// Opens the help at the page named by string-table entry 12000 + id
// (".htm" appended unless the text holds it); id 0 opens the help file at
// its start.
void Aide_context(std::uint16_t id);
// The viewer and its one argument the two calls above start, as a command
// line to read: <Windows folder>\hh.exe <executable folder>orveldraw.chm[::page]
std::string Aide_command_line(std::uint16_t id);
std::string Aide_command_line_by_string(const char* page);

// ---- 2. cursors ----------------------------------------------------------------------

// Loads every cursor of the program (named resources, the numbered ones
// 9900 to 9907, the hourglass frames) and the system cursors. A name without
// a resource keeps a null handle, which SetCursor accepts.
void Init_cursor();
// Destroys the program's own cursors (not the system ones).
void Done_cursor();
// The cursor loaded for that resource name ("HELP_CURSOR", "CU_HORL_06",
// "9903"...); the system cursor for "IDC_ARROW", "IDC_IBEAM", "IDC_WAIT",
// "IDC_CROSS", "IDC_SIZEALL", "IDC_SIZENS", "IDC_SIZEWE", "IDC_SIZENESW",
// "IDC_SIZENWSE", "IDC_UPARROW". 0 for anything else or before Init_cursor.
HCURSOR Curseur_du_programme(const std::string& nom);

// Sets the wait cursor when the wait-cursor switch (the preference
// "Afficher le curseur d'attente") is on, else sets the current cursor
// again; returns the cursor that was current.
HCURSOR setcursor_wait();

// ---- 3. the hourglass -----------------------------------------------------------------

// Shows frame percent * 12 div 100 ("CU_HORL_00" to "CU_HORL_12"); a frame
// outside 0..12 changes nothing.
void Show_horloge_curseur(std::int32_t percent);
void Show_horloge_curseur(double percent);  // rounded (halves to even) first
// Forgets the last frame shown by the per-mille variant (run before a loop).
void Init_pour_mille();
// Shows the frame of round(per_mille / 10) percent, only when it differs
// from the last one shown this way.
void Show_horloge_curseur_pour_mille(double per_mille);

// ---- 4. missing resources ------------------------------------------------------------
// Resources this unit found missing: the cursors without a resource (one
// line naming them all, at Init_cursor) and the help file that could not be
// opened (at the first failure). Each is reported once on the error output
// and kept here; the program goes on (null cursors, no help).
const std::vector<std::string>& haide_diagnostics();
void clear_haide_diagnostics();  // tests: report again

// ---- 5. start-up and end -------------------------------------------------------------

// The unit's start-up: the cursors. Run once at program start, after the
// preferences; the sample pictures of the line styles and gradients follow
// (line_styles_initialization, model/line_styles.h).
void haide_initialization();
// The unit's end: Done_cursor.
void haide_finalization();
