#pragma once
// The native text reader's switches that the painters and writers read,
// the border colour of the last drawing read, and the writers' switch of
// the undo steps.

#include "platform/base/types.h"  // COLORREF

// Set from the header key "*Black-White" (true when its value is 0).
extern bool noir_et_blanc;
// True while Lire_ato_dans_une_collection loads a drawing into a
// collection; stroke-width setters then only store their value.
extern bool lecture_ato_en_cours;
// True while a drawing is being read; the GDI+ renderer does no
// progressive drawing then.
extern bool lecture_d_un_dessin;
// "*Border-color" of the last drawing read; white at start.
extern COLORREF couleur_de_bordure_lue;
// Set while an undo step is written (tcol_plan::Ecrire_un_pas_d_annulation):
// a writer that gives up something for a file's sake (an image encoded as
// JPEG, or named by its file on disk instead of held) writes the element
// whole instead.
extern bool ecriture_sans_perte;

// With ecriture_sans_perte, the kinds whose own block holds only their
// own fields (axes, text lines, small labels, true-type blocks, dot
// screens, pictures: their style lives in the binary form) follow their
// block with their whole style between these two lines; the reader gives
// it back to the element read just before. Ecrire_le_style_sans_perte
// writes it (nothing without ecriture_sans_perte).
inline constexpr const char* kStyle_sans_perte = "Style sans perte{";
inline constexpr const char* kFin_du_style_sans_perte = "}Style sans perte";
class TStream;
class tforme_color;
void Ecrire_le_style_sans_perte(TStream* stream, tforme_color& style);
