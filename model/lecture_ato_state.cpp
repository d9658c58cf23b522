#include "model/lecture_ato_state.h"

bool noir_et_blanc = false;
bool lecture_ato_en_cours = false;
bool lecture_d_un_dessin = false;
COLORREF couleur_de_bordure_lue = 0xFFFFFF;
bool ecriture_sans_perte = false;
