#include "foundation/taille_doc_state.h"

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/relation.h"     // _10mm_to_log_pouce, log_pouce_to_10mm

const T2DPOINT table_des_formats[18] = {
    {0, 0},       {1480, 2100}, {2100, 2970}, {2970, 4200},  {1760, 2500},   {2500, 3530},
    {2794, 4318}, {2159, 2794}, {2159, 3556}, {4200, 5940},  {5940, 8400},   {8400, 11880},
    {3530, 5000}, {5000, 7070}, {7070, 10000}, {10000, 14140}, {0, 0},       {0, 0},
};

void RAZ_taille_page_A4(bool remise_a_zero, Trec_Taille_doc& r) {
  if (!remise_a_zero) {
    r = Rec_Taille_doc_partage;
    Global_Calculer_taille_ecran(r);
    return;
  }
  r.taille_autre_x = 0;
  r.taille_autre_y = 0;
  r.couleur = 0xFFFFFF;
  r.couleur_cadre_externe = 0xFFFFFF;
  r.index_radio_taille_page = TITD_A4;
  r.taille = table_des_formats[TITD_A4];
  r.orientation_portrait = -1;
  r.orientation_paysage = 0;
  r.taille_ecran = {11932, 16875};
  r.check_afficher_les_vignette = 0;
  r.edit_marge_gauche = r.edit_marge_haute = r.edit_marge_droite = r.edit_marge_basse = 0;
  r.edit_nombre_goulotte_hori = r.edit_nombre_goulotte_verti = 1;
  r.edit_espace_goulotte_hori = r.edit_espace_goulotte_verti = 100;
}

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

void Recherche_de_la_taille_de_la_page(Trec_Taille_doc& r, T2DPOINT page, const T2DPOINT* surface_imprimante) {
  const std::int32_t px = log_pouce_to_10mm(double(page.x));
  const std::int32_t py = log_pouce_to_10mm(double(page.y));
  if (surface_imprimante != nullptr) {
    r.taille_de_surface_imprimante = *surface_imprimante;
    const T2DPOINT s = *surface_imprimante;
    if ((s.x == px && s.y == py) || (s.x == py && s.y == px)) {
      r.index_radio_taille_page = TITD_imprimante;
      return;
    }
  }
  std::int32_t trouve = -1;
  for (std::int32_t i = TITD_A5; i <= TITD_Legal_US; ++i) {
    const T2DPOINT f = table_des_formats[i];
    if ((f.x == px && f.y == py) || (f.x == py && f.y == px)) trouve = i;
  }
  if (trouve >= 0) {
    r.index_radio_taille_page = TIndex_Taille_doc(trouve);
    r.taille = table_des_formats[trouve];
    const bool portrait = px < py;
    r.orientation_portrait = portrait ? -1 : 0;
    r.orientation_paysage = portrait ? 0 : -1;
    return;
  }
  r.index_radio_taille_page = TITD_Autre;
  r.taille_autre_x = std::int32_t(pas_round(px / 10.0));
  r.taille_autre_y = std::int32_t(pas_round(py / 10.0));
}
