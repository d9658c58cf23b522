#include "foundation/taille_doc_state.h"

#include "foundation/relation.h"  // _10mm_to_log_pouce

const T2DPOINT table_des_formats[18] = {
    {0, 0},       {1480, 2100}, {2100, 2970}, {2970, 4200},  {1760, 2500},   {2500, 3530},
    {2794, 4318}, {2159, 2794}, {2159, 3556}, {4200, 5940},  {5940, 8400},   {8400, 11880},
    {3530, 5000}, {5000, 7070}, {7070, 10000}, {10000, 14140}, {0, 0},       {0, 0},
};

Trec_Taille_doc Rec_Taille_doc_partage;

void Global_Calculer_taille_ecran(Trec_Taille_doc& r) {
  T2DPOINT t;
  const bool portrait = r.orientation_portrait != 0;
  if (r.index_radio_taille_page == TITD_imprimante) {
    t = r.taille_de_surface_imprimante;
    if (!portrait) t = {t.y, t.x};
  } else if (r.index_radio_taille_page == TITD_Autre) {
    t = portrait ? T2DPOINT{r.taille_autre_x * 10, r.taille_autre_y * 10}
                 : T2DPOINT{r.taille_autre_y * 10, r.taille_autre_x * 10};
  } else if (r.index_radio_taille_page < 18) {
    // The standard formats stay in the axes of their portrait sheet.
    t = table_des_formats[r.index_radio_taille_page];
  }
  r.taille_ecran = {_10mm_to_log_pouce(t.x), _10mm_to_log_pouce(t.y)};
}
