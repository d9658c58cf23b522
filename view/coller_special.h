#pragma once
// The drawing window's special paste (271): the paste-special dialog, then
// the chosen form pasted; the text paste with its typography question, and
// the picture paste.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // TPoint
#include "view/numeros_des_commandes.h"  // kCmd...

class TDisque_window;


// 271: the dialog, then the program's own drawing (at the paste offset or,
// "Superposé", where it was), the text or the picture as below; file names
// are refused with a status-line message.
void Coller_special(TDisque_window& w);
// The clipboard's text pasted: into the one selected text block at its
// caret, otherwise as the typography question answers (asked when
// `demander`; without the question, system-typeface lines), one element a
// line, selected, with one undo step ("Coller un texte"). False when
// nothing was pasted (no text, no layer, the question cancelled).
bool coller_special_format_texte(TDisque_window& w, bool demander);
// The clipboard's picture (a device-independent bitmap) pasted as a bitmap
// element at the paste place, one screen pixel a pixel at the current zoom,
// selected alone, with one undo step ("Coller"). False, with a status-line
// message, when the clipboard holds no picture; false without a layer.
bool coller_special_format_Device_independant_bitmap(TDisque_window& w);
// Where a paste without a place of its own goes: 40 pixels in from the
// view's top left corner, in the drawing's units.
TPoint Point_du_collage(TDisque_window& w);
