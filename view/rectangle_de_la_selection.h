#pragma once
// The area of the drawing window that the selection of a layer paints.

#include "platform/base/types.h"  // HWND, RECT

class TCalque;

// The pixels of `fenetre` that the selected elements of `calque` cover: the
// union of their rectangles (and of `cadre_precedent`, twips, when given
// and not empty) widened by half the widest stroke (220 twips at least),
// 22 pixels more above for the frame's label and the control points' size
// all round. False when an element may paint outside its rectangle (an
// effect, dimension marks, a group): the whole view is then to be
// repainted. Nothing selected and no frame give an empty area.
bool Rectangle_de_la_selection_a_repeindre(TCalque& calque, HWND fenetre, RECT& zone,
                                           const TRect* cadre_precedent = nullptr);
