#pragma once
// The drawing window's special paste (271): the paste-special dialog, then
// the chosen form pasted; and the text paste with its typography question.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // TPoint

class TDisque_window;

inline constexpr std::int32_t kCmdCollerSpecial = 271;

// 271: the dialog, then the program's own drawing (at the paste offset or,
// "Superposé", where it was) or the text as below; a picture or file names
// are refused with a status-line message.
void Coller_special(TDisque_window& w);
// The clipboard's text pasted: into the one selected text block at its
// caret, otherwise as the typography question answers (asked when
// `demander`; without the question, system-typeface lines), one element a
// line, selected, with one undo step ("Coller un texte"). False when
// nothing was pasted (no text, no layer, the question cancelled).
bool coller_special_format_texte(TDisque_window& w, bool demander);
// Where a paste without a place of its own goes: 40 pixels in from the
// view's top left corner, in the drawing's units.
TPoint Point_du_collage(TDisque_window& w);
