#pragma once
// What the image colour dialogs share: the picture they work on (the
// active layer's last selected element when it is exactly a bitmap shape),
// the message when there is none, the immediate repaint of the drawing and
// the bookkeeping of a finished change.

#include <string>

#include "platform/base/types.h"  // HWND

class Tforme_TBitMap;

// The active layer's last selected element as a bitmap shape, or nil.
Tforme_TBitMap* Image_selectionnee();
// "Il faut sélectionner une image pixélisée au préalable!" with an error icon.
void Il_faut_une_image(HWND owner);
// The main window invalidated and the drawing window painted at once,
// progressive display off for that paint.
void Repeindre_l_image();
// A change made for good: the picture's file name cleared and a temporary
// file written, the treatment line added to its properties, one undo step
// `libelle`, the selection change announced.
void Image_modifiee(Tforme_TBitMap& image, const std::string& libelle);
