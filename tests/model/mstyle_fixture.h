#pragma once
// What the style record's tests share: the start state of the current
// drawing attributes.

#include "model/lecture_ato_state.h"  // lecture_ato_en_cours
#include "model/tforme_color.h"
#include "model/tool_defaults.h"

// The start state of the current attributes and of the tool defaults that a
// new element reads, whatever earlier tests changed.
inline void reset_current_attributes() {
  ppr.Rec_dess = Trec_dess{};
  init_rec_dessin();
  ppr.Rec_hachure = Trec_hachure{};
  init_rec_hachure();
  ppr.Rec_Ombre = Trec_Ombre{};
  init_rec_ombre();
  ppr.Rec_Relief = Trec_Relief{};
  init_rec_Relief();
  ppr.Rec_lumiere = TRec_lumiere{};
  init_rec_lumiere();
  ppr.Rec_gradian = Trec_gradian_dialog{};
  init_rec_gradian();
  init_tableau_des_epaisseur_de_plume();
  brosse_courante = tagLOGBRUSH{0, 0x808080, 0};
  brosse_seconde_courante = tagLOGBRUSH{0, 0xFFFFFF, 0};
  brosse_troisieme_courante = tagLOGBRUSH{0, 0, 0};
  couleur_pinceau_courante = 0;
  couleur_laser_courante = 255;
  extremite_courante = 1;
  transparence_par_defaut = 255;
  col_point_couleur_degrade.reset();
  lecture_ato_en_cours = false;
}
