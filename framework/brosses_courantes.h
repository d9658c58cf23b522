#pragma once
// The two current fill colours: the gradient's start and end brushes that
// new elements take, that the colour buttons show (Tcolor_degra_button,
// framework/color_button.h) and that the attribute dialogs, panels and the
// current drawing attributes (model/tforme_color.h) edit. User-interface
// thread only.

#include "platform/gdi/gdi.h"  // LOGBRUSH

extern LOGBRUSH brosse_courante;            // style 0, fill colour, hatch 0
extern LOGBRUSH brosse_seconde_courante;    // style 0, white, hatch 0
