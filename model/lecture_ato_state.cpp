#include "model/lecture_ato_state.h"

#include "model/text_stream.h"  // Ecrire_ligne_ansi
#include "model/tforme_color.h"

bool noir_et_blanc = false;
bool lecture_ato_en_cours = false;
bool lecture_d_un_dessin = false;
COLORREF couleur_de_bordure_lue = 0xFFFFFF;
bool ecriture_sans_perte = false;

void Ecrire_le_style_sans_perte(TStream* stream, tforme_color& style) {
  if (!ecriture_sans_perte || stream == nullptr) return;
  Ecrire_ligne_ansi(stream, kStyle_sans_perte);
  style.Export_ato_Color(stream);
  Ecrire_ligne_ansi(stream, kFin_du_style_sans_perte);
}
