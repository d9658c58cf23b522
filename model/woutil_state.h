#pragma once
// The modes of the palettes' unit (`woutil`) that the selection painters
// read. The dark interface toggle itself is the drawing window's
// (view/woutil.h).

// The dark interface under the name of the selection painters: the
// rotation frame takes its colour from it. It is the one switch
// `interface_sombre` (foundation/wmain_state.h), stored as "Config Tool"/"iv".
extern bool& mode_fond_noir;

// On only while the selection tool paints the main screen into another
// view: frames and corners are then drawn with one or two rings.
extern bool cadre_fin_ecran_principal;
